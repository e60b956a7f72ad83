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

// The language flag shared by both windows: 0 is German, any other value English.
namespace Module1
{
extern qint16 intSprache;
}

namespace text
{

inline bool isGerman()
{
    return Module1::intSprache == 0;
}

// The text in the language in force now.
inline QString pick(const BiText& t)
{
    return QString::fromUtf8(isGerman() ? t.de : t.en);
}

inline QString german(const BiText& t)
{
    return QString::fromUtf8(t.de);
}
inline QString english(const BiText& t)
{
    return QString::fromUtf8(t.en);
}

} // namespace text
