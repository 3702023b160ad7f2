#pragma once

#include "support/DrawingTest.h"

/// A picture file of the tests.
inline std::string PictureFile(const std::string& name)
{
    return ProjectPath("tests/pictures/data/" + name).string();
}

/// A field of two or more numbers.
inline std::vector<double> NumbersOf(const Item& item, const std::string& field)
{
    std::vector<double> numbers;
    for (const KOVDescribedValue& value : std::get<KOVDescribedValue::List>(item.Field(field).value))
        numbers.push_back(std::holds_alternative<int>(value.value) ? std::get<int>(value.value)
                                                                   : std::get<double>(value.value));
    return numbers;
}
