#pragma once

#include <string>
#include <vector>

namespace replay {

struct Output
{
    std::string path;
    std::string content;
};

/// Replaces the files only once all are written in full. Throws a runtime error that names the one that can't be.
void WriteOutputs(const std::vector<Output>& outputs);

} // namespace replay
