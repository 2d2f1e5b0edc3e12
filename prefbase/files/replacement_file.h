// A file written whole, under its update lock: under a temporary name
// beside its target, flushed to the device, renamed over the target and the
// directory flushed too, so that a write failing part-way (a full device, a
// crash, a directory in the way) never loses the previous file, and a write
// reported done survives a crash.
//
// The temporary file is made by the writer alone (O_EXCL, O_NOFOLLOW, a
// random name ".prefbase-HASH-RANDOM" whose HASH stands for the target's
// name), given the target's owner, group and permissions on its descriptor,
// and locked while it is written. A writer killed part-way leaves it
// behind; the next writer of the same target removes every such file whose
// lock it can take, since its owner is gone.
//
// Only where no temporary file can take the target's place is the target
// itself written, under the same lock:
// - the target has more than one hard link: a rename would part this name
//   from the others, which would keep the old text;
// - the directory refuses the writer a new file (EACCES, EPERM) but the
//   target may be written (a shared settings directory);
// - the temporary file cannot take the target's owner and group.
// There the room for the new text is reserved first, so that a full device
// fails before the old text is touched; a failure after that may leave the
// target cut short, and says so (FileState::MayBeCut). Any other failure to
// make the temporary file (no space, no descriptors, an I/O error) is
// reported with the target untouched.
#ifndef PREFBASE_FILES_REPLACEMENT_FILE_H
#define PREFBASE_FILES_REPLACEMENT_FILE_H

#include <string>
#include <string_view>

namespace prefbase::files {

// What became of the target of a write that failed.
enum class FileState {
    Unchanged,  // as it was before the write
    MayBeCut,   // written in place and the write failed: the old text may be gone
    NotFlushed, // the new text is in place, but the directory's flush failed
};

// Writes `text` as the whole contents of `target` (the file a symbolic link
// points to, for a link) under its update lock, keeping the owner, group
// and permissions of an existing target; a new file gets those fopen would
// give it. 0 when the text is in place and flushed; otherwise the errno
// value of the step that failed, and `*state` (when given) says what became
// of the target. EISDIR for a directory; EINVAL for an empty path or a
// target that is no regular file (a FIFO, a device); ENOENT for a symbolic
// link whose target is missing, ELOOP for a loop; EWOULDBLOCK when the lock
// stayed held by another process.
int write_whole_file(const std::string& target, std::string_view text, FileState* state = nullptr);

// Writes `text` to the new file open at `descriptor`, flushes and closes it:
// 0 or an errno value. The descriptor is closed either way.
int write_and_close(int descriptor, std::string_view text);

} // namespace prefbase::files

#endif // PREFBASE_FILES_REPLACEMENT_FILE_H
