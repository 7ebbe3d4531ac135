// Replacing a file so that a failure at any point leaves the old one intact.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Replaces `path` atomically by `bytes`: a temporary file in the same folder,
// flushed to disk and renamed over the old one. A new file gets the usual
// permissions of a new file, a replaced one keeps its own; a symbolic link is
// followed, so the file it names is replaced and the link stays. A file the
// user may not write is refused, as a plain write would be. Returns the empty
// text on success, otherwise what failed and the system's description of why
// ("cannot write <path>: No space left on device"); on failure the old file
// is byte-identical and no scratch file remains.
//
// On POSIX systems a character device, a FIFO or a socket (or a link to one)
// is not replaced but written directly, and its write errors are returned; a
// FIFO waits for a reader as any writer does. A folder or any other kind of
// file is refused.
std::string ReplaceFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes);
