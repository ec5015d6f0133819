#include "attachments/internal/RtfText.h"

#include "attachments/internal/Windows1252.h"

#include <QSet>

#include <algorithm>
#include <cctype>

#include <vector>

namespace tessaro {

using namespace Qt::StringLiterals;

namespace {

struct GroupState {
    bool hidden = false;
    int fallbackCount = 1; ///< characters that stand in for each "\uN" (the "\ucN" of the group)
};

/// Groups whose content is not text of the document.
bool isHiddenDestination(const QByteArray& word)
{
    static const QSet<QByteArray> words{
        "fonttbl",   "colortbl", "stylesheet", "info",      "pict",     "header",      "headerl",
        "headerr",   "headerf",  "footer",     "footerl",   "footerr",  "footerf",     "object",
        "themedata", "listtable", "listoverridetable", "rsidtbl", "generator", "filetbl",
        "revtbl",    "fldinst",  "xmlnstbl",   "latentstyles", "datastore", "colorschememapping",
        "nonshppict", "shpinst", "bkmkstart",  "bkmkend",
    };
    return words.contains(word);
}

/// The text a control word stands for; none for words that only format.
std::optional<QString> controlWordText(const QByteArray& word)
{
    if (word == "par" || word == "line" || word == "sect" || word == "page" || word == "row")
        return u"\n"_s;
    if (word == "tab" || word == "cell")
        return u"\t"_s;
    if (word == "emdash")
        return QString(QChar(0x2014));
    if (word == "endash")
        return QString(QChar(0x2013));
    if (word == "bullet")
        return QString(QChar(0x2022));
    if (word == "lquote")
        return QString(QChar(0x2018));
    if (word == "rquote")
        return QString(QChar(0x2019));
    if (word == "ldblquote")
        return QString(QChar(0x201C));
    if (word == "rdblquote")
        return QString(QChar(0x201D));
    if (word == "emspace" || word == "enspace" || word == "qmspace")
        return u" "_s;
    return std::nullopt;
}

class RtfReader {
public:
    explicit RtfReader(const QByteArray& rtf)
        : m_rtf(rtf)
    {
    }

    std::optional<QString> read()
    {
        if (!m_rtf.startsWith("{\\rtf"))
            return std::nullopt;
        while (m_at < m_rtf.size()) {
            const char c = m_rtf.at(m_at++);
            if (c == '{') {
                m_groups.push_back(m_groups.empty() ? GroupState{} : m_groups.back());
            } else if (c == '}') {
                if (m_groups.empty())
                    return std::nullopt;
                m_groups.pop_back();
                if (m_groups.empty())
                    return m_text;
            } else if (c == '\\') {
                readControl();
            } else if (c != '\r' && c != '\n') {
                appendByte(static_cast<unsigned char>(c));
            }
        }
        return std::nullopt; // the document's group never closed
    }

private:
    bool hidden() const { return !m_groups.empty() && m_groups.back().hidden; }

    void append(const QString& text)
    {
        if (!hidden())
            m_text += text;
    }

    void appendByte(unsigned char byte)
    {
        if (const auto character = windows1252Character(byte))
            append(QString(*character));
    }

    std::optional<unsigned char> hexByte()
    {
        if (m_at + 2 > m_rtf.size())
            return std::nullopt;
        bool ok = false;
        const int value = m_rtf.mid(m_at, 2).toInt(&ok, 16);
        if (!ok)
            return std::nullopt;
        m_at += 2;
        return static_cast<unsigned char>(value);
    }

    void readControl()
    {
        if (m_at >= m_rtf.size())
            return;
        const char c = m_rtf.at(m_at);
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++m_at;
            readControlSymbol(c);
            return;
        }
        const qsizetype start = m_at;
        while (m_at < m_rtf.size() && std::isalpha(static_cast<unsigned char>(m_rtf.at(m_at))))
            ++m_at;
        const QByteArray word = m_rtf.mid(start, m_at - start);
        std::optional<int> parameter;
        const qsizetype numberStart = m_at;
        if (m_at < m_rtf.size() && m_rtf.at(m_at) == '-')
            ++m_at;
        while (m_at < m_rtf.size() && std::isdigit(static_cast<unsigned char>(m_rtf.at(m_at))))
            ++m_at;
        if (m_at > numberStart)
            parameter = m_rtf.mid(numberStart, m_at - numberStart).toInt();
        if (m_at < m_rtf.size() && m_rtf.at(m_at) == ' ')
            ++m_at;
        readControlWord(word, parameter);
    }

    void readControlSymbol(char c)
    {
        switch (c) {
        case '*':
            if (!m_groups.empty())
                m_groups.back().hidden = true;
            break;
        case '\'':
            if (const auto byte = hexByte())
                appendByte(*byte);
            break;
        case '{':
        case '}':
        case '\\':
            append(QString(QLatin1Char(c)));
            break;
        case '~':
            append(QString(QChar(0x00A0)));
            break;
        case '_':
            append(QString(QChar(0x2011)));
            break;
        case '\n':
        case '\r':
            append(u"\n"_s);
            break;
        default: // "\-" (optional hyphen) and symbols of no text
            break;
        }
    }

    void readControlWord(const QByteArray& word, std::optional<int> parameter)
    {
        if (isHiddenDestination(word)) {
            if (!m_groups.empty())
                m_groups.back().hidden = true;
        } else if (word == "uc" && parameter && !m_groups.empty()) {
            m_groups.back().fallbackCount = std::max(0, *parameter);
        } else if (word == "u" && parameter) {
            const int code = *parameter < 0 ? *parameter + 65536 : *parameter;
            append(QString(QChar(char16_t(code))));
            skipFallback();
        } else if (const auto text = controlWordText(word)) {
            append(*text);
        }
    }

    /// The characters after "\uN" that readers without Unicode show instead.
    void skipFallback()
    {
        int remaining = m_groups.empty() ? 1 : m_groups.back().fallbackCount;
        while (remaining > 0 && m_at < m_rtf.size()) {
            const char c = m_rtf.at(m_at);
            if (c == '{' || c == '}')
                return;
            if (c == '\\' && m_at + 1 < m_rtf.size() && m_rtf.at(m_at + 1) == '\'')
                m_at += 4;
            else if (c == '\\')
                return; // a control word ends the stand-in text
            else
                ++m_at;
            --remaining;
        }
    }

    const QByteArray& m_rtf;
    qsizetype m_at = 0;
    std::vector<GroupState> m_groups;
    QString m_text;
};

} // namespace

std::optional<QString> rtfPlainText(const QByteArray& rtf)
{
    return RtfReader(rtf).read();
}

} // namespace tessaro
