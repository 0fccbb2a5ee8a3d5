/*
 * Keeps the message twice: as UTF-8 for what(), as QString for display.
 */
#include "Error.h"

namespace common {

Error::Error(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{
}

} // namespace common
