#pragma once

#include <functional>

namespace host {

/// Calls into a command, if there is anything to call, and shows the host error that unwinds from it. Answers whether
/// none did.
bool Shielded(const std::function<void()>& work);

} // namespace host
