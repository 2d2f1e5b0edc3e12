/* Safe file updates: a whole file written so that it lands whole or not at
 * all, and the lock that a read-modify-write of a file holds so that
 * processes updating one file at once keep each other's changes. The
 * library's own settings writers use them.
 *
 * A write goes to a temporary file beside the file, is flushed to the
 * device (fsync), renamed over the file, and the directory is flushed too,
 * before it reports success. The file keeps its owner, group and
 * permissions; a symbolic link is followed and stays. Where no temporary
 * file can take the file's place, the file itself is written and flushed:
 * a directory the caller may not write holding a file it may, a file with
 * more than one hard link (a rename would part the names), an owner and group
 * the temporary file cannot take. A failure there may leave the file cut
 * short.
 *
 * The update lock of FILE is an exclusive lock (flock) on "FILE.lock" beside
 * it, made when the lock is taken and removed when it is released; where
 * the directory takes no new file, FILE itself is locked. The system drops
 * a lock whose process ends, so a crash leaves no lock held. Locks are
 * advisory: they keep out only those who take them. Locks are counted per
 * process: a process may take a lock it holds (the library's own writers
 * take it inside a caller's), and releases it when every taking is released.
 * The library is called from one thread at a time; so are these.
 *
 * Every function returns 0 on success or an errno value (strerror names
 * it); none raises a platform error. */
#ifndef PREFBASE_SAFE_FILE_H
#define PREFBASE_SAFE_FILE_H

#include <stddef.h>

#include "prefbase/export.h"

PREFBASE_BEGIN_C

/* Seconds SAFEFILE_lock waits while another process holds the lock. */
#define SAFEFILE_LOCK_WAIT_SECONDS 30

/* Writes the `size` bytes at `data` as the whole contents of the file at
 * `path`. 0 once they are in place and flushed. Otherwise the errno value of
 * the step that failed, and the previous file is as it was, with two
 * exceptions: a file written in place (see above) may be cut short, and
 * when only the flush of the directory failed (after the rename) the new
 * contents are in place but may not survive a crash. EINVAL for a null or
 * empty path, null data with a size, or a path that names neither a regular
 * file nor nothing; EISDIR for a directory. */
PREFBASE_API int SAFEFILE_write(const char* path, const void* data, size_t size);

/* Takes the update lock of the file at `path` (which need not exist yet),
 * waiting up to SAFEFILE_LOCK_WAIT_SECONDS while another process holds it.
 * 0 once it is held; EWOULDBLOCK when the wait ran out; EINVAL for a null or
 * empty path; else the errno value of the open or lock that failed. */
PREFBASE_API int SAFEFILE_lock(const char* path);

/* Releases one taking of the update lock of `path`: 0, or EINVAL when this
 * process does not hold it. */
PREFBASE_API int SAFEFILE_unlock(const char* path);

PREFBASE_END_C

#endif /* PREFBASE_SAFE_FILE_H */
