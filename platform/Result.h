#pragma once
// What every step that can fail gives back: its value, or the message that
// says why it failed (for the user, in the words of whoever failed: the
// system's for a write, Thai and English for the program's own). A failure
// always has a message.
//
//   Result<QImage> image = renderImage(page, 300);
//   if (!image)
//       return image.error();
//   use(*image);
//
// Result<void> is the outcome of a step that gives nothing back (a write);
// made without a message it is a success.

#include <QString>

#include <optional>
#include <utility>

namespace platform {

namespace detail {

inline QString failureMessage(QString message)
{
    return message.isEmpty() ? QStringLiteral("unknown error") : std::move(message);
}

} // namespace detail

template<typename T>
class [[nodiscard]] Result
{
public:
    Result(T value)
        : m_value(std::move(value))
    {
    }
    static Result failure(QString message)
    {
        Result r;
        r.m_error = detail::failureMessage(std::move(message));
        return r;
    }
    // Takes another result's failure (its value of another type).
    template<typename U>
    static Result failureOf(const Result<U> &failed)
    {
        return failure(failed.error());
    }

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    const QString &error() const { return m_error; }

    const T &value() const & { return *m_value; }
    T &value() & { return *m_value; }
    T &&value() && { return std::move(*m_value); }
    const T &operator*() const & { return *m_value; }
    T &operator*() & { return *m_value; }
    const T *operator->() const { return &*m_value; }
    T *operator->() { return &*m_value; }

private:
    Result() = default;

    std::optional<T> m_value;
    QString m_error;
};

template<>
class [[nodiscard]] Result<void>
{
public:
    // A success.
    Result() = default;
    static Result failure(QString message)
    {
        Result r;
        r.m_error = detail::failureMessage(std::move(message));
        return r;
    }
    template<typename U>
    static Result failureOf(const Result<U> &failed)
    {
        return failure(failed.error());
    }

    bool ok() const { return m_error.isEmpty(); }
    explicit operator bool() const { return ok(); }
    const QString &error() const { return m_error; }

private:
    QString m_error;
};

} // namespace platform
