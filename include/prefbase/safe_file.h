/* Safe file updates: a whole file written so that it lands whole or not at
 * all, and the lock that a read-modify-write of a file holds so that
 * processes updating one file at once keep each other's changes. The
 * library's own settings writers use them.
 *
 * Writing. A write takes the file's update lock (below), makes a temporary
 * file beside the file, exclusively and under a random name that no one
 * else can plant (".prefbase-" and a hash of the file's name), gives it the
 * file's owner, group and permissions on its descriptor (a new file gets
 * what fopen would give it; the umask is never changed), writes and
 * flushes it (fsync), renames it over the file and flushes the directory
 * before it reports success. A write that fails leaves the previous file
 * as it was and no temporary file. A temporary file left by a writer that
 * was killed is removed by the next writer of the same file.
 *
 * In place. Only where no temporary file can take the file's place is the
 * file itself written, under the same lock: a file with more than one hard
 * link (a rename would part the names), a directory the caller may not
 * create files in holding a file it may write, an owner and group the
 * temporary file cannot take. There the room for the new contents is
 * reserved first, so a full device fails with the file untouched; a failure
 * after that may leave the file cut short, and SAFEFILE_write_reporting
 * says so. Any other failure to make the temporary file (ENOSPC, EMFILE,
 * EIO, ...) is returned with the file untouched.
 *
 * Names. A path is used as given for every open, lock and rename, relative
 * to the working directory when it is relative: it serves wherever a plain
 * open of it does (a working directory deeper than PATH_MAX, a directory
 * above it that the caller may not search). Held locks are told apart by
 * the file's inode, and by the directory's inode and the name while the
 * file is missing, never by an absolute spelling of the path.
 *
 * What is written. Only regular files are read, locked or written: a FIFO,
 * device or socket is refused at once (EINVAL), without blocking, and a
 * directory with EISDIR. A symbolic link is followed to the file it names,
 * and stays a link; a link whose target is missing is an error (ENOENT), a
 * loop too (ELOOP): neither is ever replaced by a file.
 *
 * Locking. The update lock of a file is an exclusive flock on the file's
 * own inode, so every writer meets it however it reaches the file (a hard
 * link, a symbolic link, a relative path, another user or umask, a
 * directory it cannot write); no lock file is made. Once the lock is held
 * the name must still lead to the locked inode (a previous holder may have
 * renamed a new file over it), else the new file is locked instead. A file
 * that does not exist yet is locked through an exclusive flock on its
 * directory, which every writer of a missing file there takes, until a
 * write creates the file; the lock then moves to the new file, as it moves
 * to the new inode that each write renames into place. Locks are advisory:
 * they keep out only those who take them. The system drops a lock whose
 * process ends, so a crash leaves no lock held.
 *
 * Locks are counted per process: a process may take a lock it holds (the
 * library's own writers take it inside a caller's, also through another
 * name of the same file), and releases it when every taking is released.
 * A hold is on a file, not on a name: once a name leads to another file (a
 * symbolic link repointed, another file renamed over it by someone else),
 * the lock held through it is not that file's lock. SAFEFILE_lock and
 * SAFEFILE_write then take the lock of the file the name leads to now,
 * waiting for another holder as SAFEFILE_lock does (EWOULDBLOCK when the
 * wait runs out); nothing is written under another process's lock. The
 * first hold stays held until SAFEFILE_unlock of the name it was taken
 * through releases it (the name's current file's lock first, when this
 * process holds that too).
 * A lock belongs to the process that took it: a child made by fork() does
 * not hold its parent's locks (its SAFEFILE_lock waits like any other
 * process's, its SAFEFILE_unlock of them returns EINVAL), and a lock the
 * parent releases is released although the child still has a copy of its
 * descriptor. The library is called from one thread at a time; so are
 * these.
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

/* What became of the file after a write that failed
 * (SAFEFILE_write_reporting). */
#define SAFEFILE_UNCHANGED 0   /* as it was before the write */
#define SAFEFILE_MAY_BE_CUT 1  /* written in place, and the old contents may be gone */
#define SAFEFILE_NOT_FLUSHED 2 /* the new contents are in place, the directory's flush failed */

/* Writes the `size` bytes at `data` as the whole contents of the file at
 * `path`, holding its update lock meanwhile (waiting for it as
 * SAFEFILE_lock does unless the caller holds it). 0 once they are in place
 * and flushed. Otherwise the errno value of the step that failed, and the
 * previous file is as it was, with two exceptions: a file written in place
 * (see above) may be cut short, and when only the flush of the directory
 * failed (after the rename) the new contents are in place but may not
 * survive a crash. A directory that cannot be flushed by the writer (a file
 * system that cannot flush one, a directory the writer may write and
 * search but not read) is no failure: the write succeeds. EINVAL for a null or empty path, null data with a size,
 * or a path that names something other than a regular file; EISDIR for a
 * directory; ENOENT for a symbolic link whose target is missing or a
 * missing directory; ELOOP for a loop; EWOULDBLOCK when another process
 * held the lock throughout the wait. */
PREFBASE_API int SAFEFILE_write(const char* path, const void* data, size_t size);

/* SAFEFILE_write that also stores in *state (when not null) one of
 * SAFEFILE_UNCHANGED, SAFEFILE_MAY_BE_CUT or SAFEFILE_NOT_FLUSHED: what
 * became of the file when it returns an error (SAFEFILE_UNCHANGED after a
 * success). */
PREFBASE_API int SAFEFILE_write_reporting(const char* path, const void* data, size_t size, int* state);

/* Takes the update lock of the file at `path` (which need not exist yet),
 * waiting up to SAFEFILE_LOCK_WAIT_SECONDS while another process holds it.
 * 0 once it is held; EWOULDBLOCK when the wait ran out; EINVAL for a null or
 * empty path or a path that names no regular file; EISDIR for a directory;
 * ENOENT for a symbolic link whose target is missing or a missing
 * directory; ELOOP for a loop; else the errno value of the open or lock
 * that failed: EACCES for a missing file in a directory the caller may not
 * read, since its lock is taken on the directory (SAFEFILE_write of such a
 * file fails so too, and makes nothing). */
PREFBASE_API int SAFEFILE_lock(const char* path);

/* SAFEFILE_lock waiting at most `milliseconds` (0: a single try; a
 * negative value counts as 0). A caller that tells its user that it waits
 * takes the lock in steps: a short wait first, then the rest. */
PREFBASE_API int SAFEFILE_lock_within(const char* path, int milliseconds);

/* Releases one taking of the update lock of `path`: 0, or EINVAL when this
 * process does not hold it. */
PREFBASE_API int SAFEFILE_unlock(const char* path);

PREFBASE_END_C

#endif /* PREFBASE_SAFE_FILE_H */
