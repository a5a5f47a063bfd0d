#pragma once

#include <QString>

#include <system_error>
#include <utility>
#include <variant>

namespace Fennimor {

/// Why something failed. Errors travel as values, so that they can cross threads.
struct Error {
    /// A case of one of our error enumerations or, for a failure of the file system, its `errno`.
    std::error_code code;
    /// For the log only, so never anything that was read from a picture.
    QString detail;

    Error(std::error_code code, QString detail = {});

    /// A failure of the file system.
    static Error file(int errorNumber, const QString& path);

    bool isFileError() const;
    QString description() const;

    bool operator==(const Error&) const = default;
};

/// A value, or the error that stands in its place. `Result<>` is for operations without a value: `return {};`.
template <typename T = std::monostate>
class [[nodiscard]] Result {
public:
    Result() = default;
    Result(T value)
        : outcome_(std::move(value))
    {}
    Result(Error error)
        : outcome_(std::move(error))
    {}
    /// So that a case of an error enumeration can be returned as it is.
    template <typename Code>
        requires std::is_error_code_enum_v<Code>
    Result(Code code)
        : outcome_(Error(code))
    {}

    explicit operator bool() const { return std::holds_alternative<T>(outcome_); }

    T& operator*() & { return std::get<T>(outcome_); }
    const T& operator*() const& { return std::get<T>(outcome_); }
    T operator*() && { return std::get<T>(std::move(outcome_)); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }

    const Error& error() const { return std::get<Error>(outcome_); }

private:
    std::variant<T, Error> outcome_;
};

} // namespace Fennimor
