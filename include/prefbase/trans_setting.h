/* The translator settings store: one process-wide list of the entries of a
 * settings file, in file order.
 *
 * A settings file holds lines of the forms
 *   key=value            (or key:value; the first '=' or ':' ends the key)
 *   key=value ! comment  (the first '!' ends the value)
 *   ! comment            (also any line with neither '=' nor ':')
 * and continuation lines: a line that follows one whose value ends in ','
 * (kept) or '&' (dropped), trailing blanks aside, is a further part of that
 * value. The rule looks at the line as read: a character of code 3 in a file
 * is read as ',' but does not continue the value. Empty lines are not kept.
 * Carriage returns that end a line (CR LF files) are dropped; lines are
 * written with LF. A value that ends in ',' or '&' without going on (set
 * whole, or read with a code 3 at its end) is written with an '&' after it
 * and an end line "!", so that it reads back as it is.
 *
 * The entry a key names is the first whose key, trailing blanks aside, is
 * that key; without one, the first entry whose key contains it. Values
 * handed out mark list separators with the character of code 3
 * (TRANS_SETTING_ITEM_SEPARATOR); a value read from a file never holds it.
 *
 * Status results: 0 success; 1 the key is not in the store (for an update:
 * the entry was added); -1 the file could not be opened (or, for a write,
 * locked), or the walk has no further entry; -2 the file could not be
 * completed (a read file could not be closed; a written one could not be
 * written, closed or put in place); -3 the path names no valid file of
 * its type, or an update names a key or value that a settings line cannot
 * hold.
 * Texts handed out are new and released by the caller with SM_free. None of
 * these functions raises a platform error or writes to the listing.
 *
 * Concurrent updates: a translator reads the store, changes entries and
 * writes it back in separate calls, and must not hold a lock between them
 * (a dialog may stay open for long). So the lock is taken by the write: the
 * store remembers the file it was read from and the updates and deletions
 * made since, and TRANS_setting_writesettingfile to that file takes the
 * file's update lock (prefbase/safe_file.h), reads the file as it is now,
 * makes those changes again on it (by the exact key of each entry changed)
 * and writes the result, which becomes the store. Another process's changes
 * to other entries are so kept; of two changes to one entry the later write
 * wins. */
#ifndef PREFBASE_TRANS_SETTING_H
#define PREFBASE_TRANS_SETTING_H

#include "prefbase/export.h"

#define TRANS_SETTING_ITEM_SEPARATOR '\003'

PREFBASE_BEGIN_C

/* Reads a settings file into a new store, replacing the previous one, and
 * remembers the file for a later write back. A file that starts with "QKII/"
 * or is empty gives an empty store. When the path check or the open fails
 * the previous store stays. */
PREFBASE_API int TRANS_setting_readsettingfile(const char* path);

/* Writes the store, comments included, to `path`: every entry as
 * "key=value", continuation lines as they were read. Reading the written
 * file gives the same entries. The write holds the update lock of `path`, a
 * lock on the file's own inode that every writer of the file meets through
 * any name (prefbase/safe_file.h); -1 when it cannot be taken, and also
 * when `path` names a FIFO or device (refused without blocking) or is a
 * symbolic link whose target is missing or a loop (never replaced by a
 * file); -2 for a directory in the way. Written back to the file the store was read
 * from, it first applies the changes made since to that file as it is now
 * (see above). The text is written as SAFEFILE_write writes: to a
 * temporary file made exclusively beside the file a link names, flushed,
 * renamed over it with its owner, group and permissions, the directory
 * flushed, so a failed write (-2) leaves the previous file as it was. Only
 * where no temporary file can replace it (a file with more than one hard
 * link, a directory the caller may not create files in holding a file it
 * may write, an owner the temporary file cannot take) is the file itself
 * written, under the same lock, after room for the new text was reserved;
 * a write that fails there gives -2 as well and may have cut the file.
 * Reading (TRANS_setting_readsettingfile) opens only a regular file: a
 * FIFO or device gives -1 at once. A child made by fork() holds none of
 * its parent's locks. */
PREFBASE_API int TRANS_setting_writesettingfile(const char* path);

/* The value of an entry joined over its continuation lines, in *value. For
 * keys containing "ENTER_START_SECTION", "QKI_SEARCH_DIRS" or "COMMENTS" the
 * ',' at each joint becomes the item separator. 1 when no entry matches;
 * *value is left alone then. */
PREFBASE_API int TRANS_setting_getsetting(const char* key, char** value);

/* Sets the whole value of the matching entry (its continuation lines are
 * dropped) and gives 0, or adds the entry at the end and gives 1. The value
 * read back, also after a write and a read, is exactly `value`, with item
 * separators turned into ','. A null text, a key holding '=', ':', '!' or a
 * line break, or a value holding '!' or a line break gives -3 and changes
 * nothing. Starts an empty store when none was read. */
PREFBASE_API int TRANS_setting_updatesetting(const char* key, const char* value);

/* Deletes the matching entry with its continuation lines: 0, or 1 when no
 * entry matches. */
PREFBASE_API int TRANS_setting_deletesetting(const char* key);

/* Walks the entries in file order: `next` 0 starts at the first, any other
 * value goes on after the last one handed out. Hands out the key without
 * trailing blanks and the value of that entry (joined as
 * TRANS_setting_getsetting joins it, every ',' made an item separator except
 * for the sixteen keys whose values are texts) without leading and trailing
 * blanks, and gives 0; -1 when no entry is left. */
PREFBASE_API int TRANS_setting_getnextitem(int next, char** key, char** value);

/* Releases the whole store; walking then gives -1 at once. */
PREFBASE_API void TRANS_setting_cleanupsetting(void);

/* Class id of the IGES user-defined object, 0 until set. */
PREFBASE_API void TRANS_set_iges_udobj_classid(unsigned int id);
PREFBASE_API unsigned int TRANS_get_iges_udobj_classid(void);

PREFBASE_END_C

#endif /* PREFBASE_TRANS_SETTING_H */
