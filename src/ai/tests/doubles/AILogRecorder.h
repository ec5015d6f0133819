#pragma once

#include <QLoggingCategory>
#include <QStringList>

#include <vector>

namespace tessaro {

/// The developer log lines of the AI module written while it lives.
class AILogRecorder {
public:
    struct Line {
        QtMsgType type;
        QString text;
    };

    AILogRecorder()
    {
        s_lines = &m_lines;
        m_previous = qInstallMessageHandler(record);
    }
    ~AILogRecorder()
    {
        qInstallMessageHandler(m_previous);
        s_lines = nullptr;
    }
    AILogRecorder(const AILogRecorder&) = delete;
    AILogRecorder& operator=(const AILogRecorder&) = delete;

    const std::vector<Line>& lines() const { return m_lines; }
    QStringList texts() const
    {
        QStringList texts;
        for (const auto& line : m_lines)
            texts.append(line.text);
        return texts;
    }

private:
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (s_lines && qstrcmp(context.category, "com.orvanta.tessaro.AI") == 0)
            s_lines->push_back({type, text});
    }

    static inline std::vector<Line>* s_lines = nullptr;
    QtMessageHandler m_previous = nullptr;
    std::vector<Line> m_lines;
};

} // namespace tessaro
