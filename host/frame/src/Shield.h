#pragma once

#include <functional>

namespace host {

/// Calls into a command, if there is anything to call, and shows the host error that unwinds from it. Answers whether
/// none did.
bool Shielded(const std::function<void()>& work);

/// Delivers what is queued and destroys what waits for it, without letting any command start or resume.
void FinishPendingWork();

} // namespace host
