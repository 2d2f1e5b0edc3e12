// A file written whole, safely where the file system allows it: under a
// temporary name beside its target, renamed over the target once complete,
// so that a write failing part-way (a full device, a directory in the way)
// never loses the previous file.
//
// Where no temporary file can take the target's place, the target itself is
// written (the writer builds the whole text first, so the file is short only
// while that text is written):
// - the directory may not be written but the file may (a shared settings
//   directory);
// - the target has more than one hard link: a rename would part this name
//   from the others, which would keep the old text;
// - the temporary file cannot take the target's owner and group.
#ifndef PREFBASE_DATAEXCHANGE_REPLACEMENT_FILE_H
#define PREFBASE_DATAEXCHANGE_REPLACEMENT_FILE_H

#include <string>

namespace prefbase::dataexchange {

class ReplacementFile {
public:
    // Decides how `target` (the file a symbolic link points to, for a link)
    // is written and reserves the temporary file when one is used: empty,
    // with the target's owner, group and permissions, or those a new file
    // would get.
    explicit ReplacementFile(const std::string& target);
    // Removes the temporary file unless it was committed.
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // False when the file can be written neither way; nothing was touched.
    bool reserved() const { return !path_.empty(); }
    // The file to write, by path: the temporary file, or the target itself.
    const std::string& path() const { return path_; }
    // Puts the written file in place: renames the temporary file over the
    // target (false when that fails; the temporary file goes with this
    // object). A target written in place is in place already.
    bool commit();

private:
    bool reserve_temporary();
    void write_in_place();

    std::string target_;
    std::string path_;
    bool inPlace_ = false;
    bool committed_ = false;
};

} // namespace prefbase::dataexchange

#endif // PREFBASE_DATAEXCHANGE_REPLACEMENT_FILE_H
