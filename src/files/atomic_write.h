// Replacing a file so that a failure at any point leaves the old one intact.
#pragma once

#include "core/error.h"

#include <cstdint>
#include <string>
#include <vector>

// Replaces `path` atomically by `bytes`: a temporary file in the same folder,
// flushed to disk and renamed over the old one. A new file gets the usual
// permissions of a new file, a replaced one keeps its own; a symbolic link is
// followed, so the file it names is replaced and the link stays. A file the
// user may not write is refused, as a plain write would be. A failure says
// what failed (kCannotCreate the scratch file, kCannotWrite, kCannotReplace)
// with the path and the system's description of why ("No space left on
// device"); the old file is then byte-identical and no scratch file remains.
//
// On POSIX systems a character device, a FIFO or a socket (or a link to one)
// is not replaced but written directly (kCannotOpen, kCannotWrite); a FIFO
// waits for a reader as any writer does. A folder (kCannotReplace) or any
// other kind of file (kNotRegularFile) is refused.
Result<void> ReplaceFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes);
