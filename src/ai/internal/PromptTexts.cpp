#include "ai/internal/PromptTexts.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

const QString kPromptFolder = u":/tessaro/ai/prompts"_s;

QHash<QString, QString> readPromptTexts()
{
    QHash<QString, QString> texts;
    QDirIterator files(kPromptFolder, {u"*.txt"_s}, QDir::Files);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            qFatal("No se pudo leer el texto de prompt %s", qPrintable(file.fileName()));
        QString text = QString::fromUtf8(file.readAll());
        // Editors end files with a line feed; it is not part of the prompt.
        if (text.endsWith(u'\n'))
            text.chop(1);
        texts.insert(QFileInfo(file.fileName()).completeBaseName(), text);
    }
    return texts;
}

const QHash<QString, QString>& promptTexts()
{
    static const QHash<QString, QString> texts = readPromptTexts();
    return texts;
}

} // namespace

const QString& promptText(QStringView name)
{
    const auto& texts = promptTexts();
    const auto found = texts.constFind(name.toString());
    if (found == texts.cend())
        qFatal("Falta el texto de prompt '%s' en los recursos", qPrintable(name.toString()));
    return *found;
}

QStringList promptTextNames()
{
    QStringList names = promptTexts().keys();
    names.sort();
    return names;
}

QString filledPrompt(const QString& promptTemplate, const QHash<QString, QString>& values)
{
    QString filled;
    filled.reserve(promptTemplate.size());
    qsizetype from = 0;
    while (true) {
        const qsizetype open = promptTemplate.indexOf(u"{{"_s, from);
        const qsizetype close = open < 0 ? -1 : promptTemplate.indexOf(u"}}"_s, open + 2);
        if (close < 0)
            break;
        const auto value = values.constFind(promptTemplate.sliced(open + 2, close - open - 2));
        if (value == values.cend()) {
            filled += QStringView(promptTemplate).sliced(from, open + 2 - from);
            from = open + 2;
            continue;
        }
        filled += QStringView(promptTemplate).sliced(from, open - from);
        filled += *value;
        from = close + 2;
    }
    filled += QStringView(promptTemplate).sliced(from);
    return filled;
}

} // namespace tessaro
