#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace replay {

/// What was asked can't be done. The text says what is wrong, and what would be accepted.
class Refusal : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// "unknown KIND "NAME"; expected one of: ..."
Refusal Unknown(const std::string& kind, const std::string& name, const std::vector<std::string>& known);

} // namespace replay
