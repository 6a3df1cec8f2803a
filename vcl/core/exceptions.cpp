#include "vcl/core/exceptions.h"

namespace vcl {

Exception::Exception(const QString &message) : std::runtime_error(message.toStdString()), m_message(message)
{
}

} // namespace vcl
