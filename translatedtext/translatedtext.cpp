/*
 * Translates messages depth first: each argument goes through the same function before it is
 * filled into its parent's looked-up template.
 */
#include "translatedtext.h"

#include <QCoreApplication>

#include <vector>

namespace tintora {

std::string translatedUtf8(const Message &message)
{
    // A plain message is returned as it stands, without a lookup or placeholder filling.
    if (message.isPlain())
        return message.source();
    // Qt takes -1 as no count, so no plural form is chosen.
    const QString pattern = QCoreApplication::translate(
        message.context(), message.source().c_str(), nullptr, message.count().value_or(-1));
    std::vector<std::string> arguments;
    arguments.reserve(message.arguments().size());
    for (const Message &argument : message.arguments())
        arguments.push_back(translatedUtf8(argument));
    return fillPlaceholders(pattern.toStdString(), arguments, message.count());
}

QString translatedText(const Message &message)
{
    return QString::fromStdString(translatedUtf8(message));
}

} // namespace tintora
