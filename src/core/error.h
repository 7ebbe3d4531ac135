// One error style for the whole program: an operation returns its value or an
// Error, a code plus the details its wording needs. The front ends word an
// error in their own language with ErrorText.
#pragma once

#include "language.h"

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

enum class ErrorCode {
    kNoSuchChannel, // details: the channel number, the channel count
    kNoSuchItem, // a list position the list lacks; details: the position, the item count
    kOutOfRange, // details: the value, the lowest and the highest allowed
    kNotLatin1, // a message line with other characters; details: the text (UTF-8)
    // Files. A description is the system's, in its own words.
    kFileUnreadable, // details: the path, the description
    kNotDataFile, // empty, too large or not decoded; details: the path
    kCannotCreate, // the scratch file beside the target; details: the path, the description
    kCannotWrite, // details: the path, the description
    kCannotReplace, // renaming over the target failed; details: the path, the description
    kCannotOpen, // a device, FIFO or socket written through; details: the path, the description
    kNotRegularFile, // nor a device, FIFO or socket; details: the path
    // The clone exchange with the radio. Bytes and addresses in details are
    // written as HexText gives them ("0x06", "0x01B0").
    kCloneHandshakeUnanswered,
    kCloneHandshakeWrong, // details: the byte received, the byte expected
    kCloneEnquiryUnanswered,
    kCloneEnquiryShort, // details: the bytes received, the bytes expected
    kCloneBlockUnanswered, // details: the block's address
    kCloneBlockShort, // details: the block's address, the bytes received, the bytes expected
    kCloneBlockRefused, // a write's answer; details: the address, the answer, the one expected
    kCloneBlockAnswerWrong, // a read's answer; details: the address, its first byte, the one
                            // expected
    kClonePortStopped, // the port failed while in use
    kClonePortCannotSend,
    kClonePortClosed,
    kCloneWrittenDiffers, // details: the byte found, its address, the byte written
    kCloneReadDiffers, // details: the byte of the second read, its address, the first read's
    // Outside input: files read as JSON (channel plans) and links. The last
    // detail is the reason's text number (kTextJson*, kTextPlan*,
    // kTextLink*), worded in the language.
    kJsonInvalid, // details: the line, the reason
    kPlanInvalid, // details: the line, the field ("channels[3].mhz"), the reason
    kLinkInvalid, // a programming's link; details: the reason
};

struct Error {
    ErrorCode code;
    std::vector<std::string> details;
};

bool operator==(const Error& left, const Error& right);

// The error as a sentence in `language`.
std::string ErrorText(const Error& error, Language language);

// The value of an operation that succeeded, or why it failed.
template <typename T> class Result {
public:
    Result(T value)
        : m_outcome(std::move(value))
    {
    }
    Result(Error error)
        : m_outcome(std::move(error))
    {
    }

    bool Ok() const { return std::holds_alternative<T>(m_outcome); }
    explicit operator bool() const { return Ok(); }

    // Only when Ok().
    const T& Value() const { return std::get<T>(m_outcome); }
    T& Value() { return std::get<T>(m_outcome); }
    // Only when not Ok().
    const Error& Failure() const { return std::get<Error>(m_outcome); }

private:
    std::variant<T, Error> m_outcome;
};

// An operation that gives no value: done, or why it failed.
template <> class Result<void> {
public:
    Result() = default;
    Result(Error error)
        : m_failure(std::move(error))
    {
    }

    bool Ok() const { return !m_failure.has_value(); }
    explicit operator bool() const { return Ok(); }

    // Only when not Ok().
    const Error& Failure() const { return *m_failure; }

private:
    std::optional<Error> m_failure;
};
