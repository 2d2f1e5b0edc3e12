// A file written whole, safely where the file system allows it: under a
// temporary name beside its target, flushed to the device, renamed over the
// target and the directory flushed too, so that a write failing part-way (a
// full device, a crash, a directory in the way) never loses the previous
// file, and a write reported done survives a crash.
//
// Where no temporary file can take the target's place, the target itself is
// written and flushed (the caller hands over the whole text, so the file is
// short only while that text is written):
// - the directory may not be written but the file may (a shared settings
//   directory);
// - the target has more than one hard link: a rename would part this name
//   from the others, which would keep the old text;
// - the temporary file cannot take the target's owner and group.
#ifndef PREFBASE_FILES_REPLACEMENT_FILE_H
#define PREFBASE_FILES_REPLACEMENT_FILE_H

#include <string>
#include <string_view>

namespace prefbase::files {

// Writes `text` as the whole contents of `target` (the file a symbolic link
// points to, for a link), keeping the owner, group and permissions of an
// existing target; a new file gets those fopen would give it. 0 when the
// text is in place and flushed; otherwise the errno value of the step that
// failed, and the previous file is as it was, but where:
// - the target was written in place (see above): it may be cut short;
// - the directory could not be flushed after the rename: the new text is in
//   place, but may not survive a crash.
// EISDIR for a directory, EINVAL for an empty path or another kind of file
// that is not a regular file.
int write_whole_file(const std::string& target, std::string_view text);

// The file that writing `target` changes: the file a symbolic link points
// to, else `target` itself.
std::string resolved_target(const std::string& target);

} // namespace prefbase::files

#endif // PREFBASE_FILES_REPLACEMENT_FILE_H
