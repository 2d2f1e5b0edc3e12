// A file written under a temporary name beside its target and renamed over
// the target once it is complete, so that a write failing part-way (a full
// device, a directory in the way) never loses the previous file.
#ifndef PREFBASE_DATAEXCHANGE_REPLACEMENT_FILE_H
#define PREFBASE_DATAEXCHANGE_REPLACEMENT_FILE_H

#include <string>

namespace prefbase::dataexchange {

class ReplacementFile {
public:
    // Reserves an empty temporary file in the target's directory (the
    // directory of the file a symbolic link points to), with the target's
    // permissions, or those a new file would get.
    explicit ReplacementFile(const std::string& target);
    // Removes the temporary file unless it was committed.
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // False when no temporary file could be made; nothing was touched then.
    bool reserved() const { return !temporary_.empty(); }
    // The temporary file to write, by path.
    const std::string& path() const { return temporary_; }
    // Renames the written temporary file over the target; false when that
    // fails (the temporary file goes with this object).
    bool commit();

private:
    std::string target_;
    std::string temporary_;
    bool committed_ = false;
};

} // namespace prefbase::dataexchange

#endif // PREFBASE_DATAEXCHANGE_REPLACEMENT_FILE_H
