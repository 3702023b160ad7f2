/*
 * Writes a set of texts so that regular files change only after all have been written. A regular
 * or new file is first filled as a draft beside its target, and a second pass renames the drafts
 * over their targets. Devices, pipes and the standard streams are appended to at once.
 */
#include "Output.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <list>
#include <unistd.h>

namespace replay {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const Output& output, int error)
{
    throw std::runtime_error(output.path + ": can't be written: " + std::strerror(error));
}

int Write(const fs::path& path, const std::string& content, std::ios::openmode mode)
{
    // Stands in for failures that leave errno untouched, so a failed stream doesn't return 0.
    errno = EIO;
    std::ofstream file(path, std::ios::binary | mode);
    file << content;
    // Closing flushes the buffer, so a full disk may show only here, before the stream is tested.
    file.close();
    return file ? 0 : errno;
}

/// A file written beside its target, and removed unless it takes the target's place.
class Draft
{
public:
    Draft(const Output& output, std::size_t number) : _output(output)
    {
        std::error_code error;
        // Resolves symbolic links, so the rename replaces the file a link points to and not the
        // link.
        _target = fs::weakly_canonical(output.path, error);
        if (error)
            Fail(output, error.value());
        // A rename needs no write permission on the file it replaces, so a read-only target is
        // refused here.
        if (fs::exists(_target, error) && access(_target.c_str(), W_OK) != 0)
            Fail(output, errno);
        _path = _target.string() + "." + std::to_string(getpid()) + "." + std::to_string(number);
    }
    Draft(const Draft&) = delete;
    ~Draft()
    {
        std::error_code gone;
        fs::remove(_path, gone);
    }

    void Fill() const
    {
        if (const int error = Write(_path, _output.content, std::ios::trunc))
            Fail(_output, error);
    }

    void Publish() const
    {
        std::error_code error;
        fs::rename(_path, _target, error);
        if (error)
            Fail(_output, error.value());
    }

private:
    const Output& _output;
    fs::path _target;
    fs::path _path;
};

} // namespace

void WriteOutputs(const std::vector<Output>& outputs)
{
    // A list builds each Draft in place, as it can be neither copied nor moved.
    std::list<Draft> drafts;
    for (const Output& output : outputs) {
        std::error_code absent;
        const fs::file_status status = fs::status(output.path, absent);
        // A device or a pipe must be written to, not replaced; a folder fails here.
        if (!output.path.starts_with("/dev/std") && (!fs::exists(status) || fs::is_regular_file(status)))
            drafts.emplace_back(output, drafts.size()).Fill();
        else if (const int error = Write(output.path, output.content, std::ios::app))
            Fail(output, error);
    }
    for (const Draft& draft : drafts)
        draft.Publish();
}

} // namespace replay
