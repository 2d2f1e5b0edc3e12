// Writing a file safely: temporary file beside it, then rename; in place
// where a rename cannot keep the file as it is known.
#include "prefbase/dataexchange/replacement_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <optional>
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

std::optional<struct stat> status_of(const std::string& path)
{
    struct stat info;
    if (stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return info;
}

// The permissions fopen would give a new file.
mode_t new_file_permissions()
{
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Gives the temporary file the target's owner and group (first: a change of
// owner may clear set-id bits) and permissions. False when the owner or the
// group cannot be given.
bool take_identity(int descriptor, const std::optional<struct stat>& target)
{
    if (!target)
        return fchmod(descriptor, new_file_permissions()) == 0;
    struct stat own;
    if (fstat(descriptor, &own) != 0)
        return false;
    if ((own.st_uid != target->st_uid || own.st_gid != target->st_gid) &&
        fchown(descriptor, target->st_uid, target->st_gid) != 0)
        return false;
    return fchmod(descriptor, target->st_mode & 07777) == 0;
}

} // namespace

ReplacementFile::ReplacementFile(const std::string& target) : target_(resolved_target(target))
{
    if (target_.empty())
        return;
    std::optional<struct stat> existing = status_of(target_);
    bool linkedElsewhere = existing && S_ISREG(existing->st_mode) && existing->st_nlink > 1;
    if (linkedElsewhere || !reserve_temporary())
        write_in_place();
}

ReplacementFile::~ReplacementFile()
{
    if (reserved() && !inPlace_ && !committed_)
        std::remove(path_.c_str());
}

bool ReplacementFile::reserve_temporary()
{
    std::string pattern = directory_of(target_) + "/.prefbase-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int descriptor = mkstemp(name.data());
    if (descriptor < 0)
        return false;
    bool taken = take_identity(descriptor, status_of(target_));
    close(descriptor);
    if (!taken) {
        std::remove(name.data());
        return false;
    }
    path_ = name.data();
    return true;
}

// Only an existing regular file that may be written is written in place.
void ReplacementFile::write_in_place()
{
    std::optional<struct stat> existing = status_of(target_);
    if (!existing || !S_ISREG(existing->st_mode) || access(target_.c_str(), W_OK) != 0)
        return;
    path_ = target_;
    inPlace_ = true;
}

bool ReplacementFile::commit()
{
    if (!reserved())
        return false;
    if (inPlace_ || committed_)
        return true;
    committed_ = std::rename(path_.c_str(), target_.c_str()) == 0;
    return committed_;
}

} // namespace prefbase::dataexchange
