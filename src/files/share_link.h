// A programming handed over as a link: BASE#zq614=1.DATA.SUM, where 1 is
// the form's version, DATA the data file's bytes (what Save writes) and SUM
// their CRC-32 (four bytes, most significant first), both in base64url
// without padding. The data file alone has no check of its own, so without
// SUM a character changed in a channel's bytes would open another
// programming. The fragment after '#' never leaves the browser, so the
// programming goes to no server. The bare form zq614:1.DATA.SUM is taken
// wherever a link is.
#pragma once

#include "core/error.h"
#include "files/compressor.h"

#include <string>

// Fragments longer than this are refused before they are decoded.
constexpr std::size_t kShareLinkMaxFragment = 16 * 1024;

// The link of a data file's bytes: BASE#zq614=1.DATA.SUM, or the bare form when
// `base` is empty. A base's own fragment is replaced.
std::string MakeShareLink(const Bytes& dataFile, const std::string& base);

// The data file bytes a link holds, once they pass the data file's
// acceptance rule. Refusals: kLinkInvalid (no programming of this program,
// another version, too long, damaged: not base64url or not matching its
// SUM) or kNotDataFile ("Incorrect File Type.", as when a file is opened).
Result<Bytes> DataFileOfLink(const std::string& link);
