#pragma once

#include <QtGlobal>

#include <optional>

namespace calc
{

struct ClassParameters {
    qint32 startValue;
    qint16 step;
};

// The progression class 1..18 of a combination key, or nothing for a key without a class.
std::optional<int> classOfKey(int key);

// Start value and step of a class 1..18, or nothing for any other value.
std::optional<ClassParameters> parametersOfClass(int progressionClass);

} // namespace calc
