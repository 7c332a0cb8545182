/*
 * Puts messages into the program's language through Qt. The walk is that of Message::english(),
 * but a pattern is looked up before its values go in, so the lookup sees the text with its %1
 * places.
 */
#include "text/qt/TranslatedText.h"

#include <QCoreApplication>

#include <string>

namespace qorzul {

QString translated(TextPattern pattern) {
    return QCoreApplication::translate(pattern.context, pattern.english);
}

QString translatedNoop(const char* context, std::string_view english) {
    // translate() needs a terminating null, which a string_view does not promise.
    const std::string text(english);
    return QCoreApplication::translate(context, text.c_str());
}

QString translated(const Message& message) {
    if (message.isPlain())
        return QString::fromStdString(message.plain());
    if (message.isJoined()) {
        QStringList parts;
        for (const Message& part : message.values())
            if (!part.empty())
                parts << translated(part);
        return parts.join(QString::fromStdString(message.plain()));
    }
    std::vector<std::string> values;
    values.reserve(message.values().size());
    for (const Message& value : message.values())
        values.push_back(translated(value).toStdString());
    // UTF-8 keeps % and the digits as single bytes, so fillPattern cannot mistake part of another
    // character for a place.
    return QString::fromStdString(fillPattern(translated(message.pattern()).toStdString(), values));
}

} // namespace qorzul
