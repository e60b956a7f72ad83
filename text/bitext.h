#pragma once

#include <QString>

// A text the program shows in German or in English. Texts that read the same in both languages
// hold one string for both.
struct BiText {
    const char* de;
    const char* en;

    constexpr BiText(const char* both) : de(both), en(both) {}
    constexpr BiText(const char* german, const char* english) : de(german), en(english) {}
};

namespace text
{

// The language the windows show. Every start is in German.
enum class Language { German, English };

// The text in the given language.
inline QString pick(const BiText& t, Language language)
{
    return QString::fromUtf8(language == Language::German ? t.de : t.en);
}

inline QString german(const BiText& t)
{
    return pick(t, Language::German);
}

} // namespace text
