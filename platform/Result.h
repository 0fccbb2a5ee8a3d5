#pragma once
// What every step that can fail gives back: its value, or why it failed.
//
//   Result<QImage> image = renderImage(page, 300);
//   if (!image)
//       return image.error();
//   use(*image);
//
// The failure is a message by default (for the user, in the words of
// whoever failed: the system's for a write, Thai and English for the
// program's own); a failure always has one. A layer whose callers need more
// than a text gives its own error value instead (the calendar's names the
// file, the line and the fault): Result<T, calendar::CalendarError>.
//
// Result<void> is the outcome of a step that gives nothing back (a write);
// made without an error it is a success.

#include <QString>

#include <cassert>
#include <optional>
#include <type_traits>
#include <utility>

namespace platform {

template<typename T, typename E = QString>
class Result;

namespace detail {

inline QString checkedFailure(QString message)
{
    return message.isEmpty() ? QStringLiteral("unknown error") : std::move(message);
}
template<typename E>
E checkedFailure(E error)
{
    return error;
}

// What every result has, whatever its value: the failure, how it is made,
// and how it is asked for. Derived is the result type itself.
template<typename Derived, typename E>
class Failing
{
public:
    static Derived failure(E error)
    {
        Derived failed;
        failed.m_error.emplace(checkedFailure(std::move(error)));
        return failed;
    }
    // Takes another result's failure (its value of another type).
    template<typename U>
    static Derived failureOf(const Result<U, E> &failed)
    {
        return failure(failed.error());
    }

    bool ok() const { return !m_error.has_value(); }
    explicit operator bool() const { return ok(); }

    // The failure. A success has none: an empty message where the error is
    // a message (so that a test may name it either way), else not to be
    // asked for.
    const E &error() const
    {
        if (m_error)
            return *m_error;
        if constexpr (std::is_default_constructible_v<E>) {
            static const E none{};
            return none;
        } else {
            assert(!"error() of a success");
            return *m_error;
        }
    }

protected:
    Failing() = default;

    std::optional<E> m_error;
};

} // namespace detail

template<typename T, typename E>
class [[nodiscard]] Result : public detail::Failing<Result<T, E>, E>
{
public:
    Result(T value)
        : m_value(std::move(value))
    {
    }

    // The value; asked of a failure, value() throws std::bad_optional_access
    // (the operators do not check).
    const T &value() const & { return m_value.value(); }
    T &value() & { return m_value.value(); }
    T &&value() && { return std::move(m_value.value()); }
    const T &operator*() const & { return *m_value; }
    T &operator*() & { return *m_value; }
    const T *operator->() const { return &*m_value; }
    T *operator->() { return &*m_value; }

private:
    friend class detail::Failing<Result, E>;
    Result() = default;

    std::optional<T> m_value;
};

template<typename E>
class [[nodiscard]] Result<void, E> : public detail::Failing<Result<void, E>, E>
{
public:
    // A success.
    Result() = default;
};

} // namespace platform
