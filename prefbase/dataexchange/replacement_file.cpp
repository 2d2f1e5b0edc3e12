// Writing a file safely: temporary file beside it, then rename.
#include "prefbase/dataexchange/replacement_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace prefbase::dataexchange {
namespace {

// The file to replace: a symbolic link is followed, so the link stays and
// the file it names gets the new contents.
std::string resolved_target(const std::string& target)
{
    struct stat info;
    if (lstat(target.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        char resolved[PATH_MAX];
        if (realpath(target.c_str(), resolved) != nullptr)
            return resolved;
    }
    return target;
}

std::string directory_of(const std::string& path)
{
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The permissions the target has, or those fopen would give a new file.
mode_t permissions_for(const std::string& target)
{
    struct stat info;
    if (stat(target.c_str(), &info) == 0)
        return info.st_mode & 07777;
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

} // namespace

ReplacementFile::ReplacementFile(const std::string& target) : target_(resolved_target(target))
{
    if (target_.empty())
        return;
    std::string pattern = directory_of(target_) + "/.prefbase-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int descriptor = mkstemp(name.data());
    if (descriptor < 0)
        return;
    fchmod(descriptor, permissions_for(target_));
    close(descriptor);
    temporary_ = name.data();
}

ReplacementFile::~ReplacementFile()
{
    if (reserved() && !committed_)
        std::remove(temporary_.c_str());
}

bool ReplacementFile::commit()
{
    if (!reserved() || committed_)
        return committed_;
    committed_ = std::rename(temporary_.c_str(), target_.c_str()) == 0;
    return committed_;
}

} // namespace prefbase::dataexchange
