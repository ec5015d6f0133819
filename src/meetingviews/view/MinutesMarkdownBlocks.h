#pragma once

#include "meetingviews/MinutesMarkdown.h"

#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tessaro {

/// The blocks of minutes or summary Markdown for `MinutesMarkdownView`, one row a block, read
/// again whenever the text changes. A presentation helper the view makes for itself; it holds
/// nothing of a meeting.
class MinutesMarkdownBlocks : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT

    /// The whole text to show.
    Q_PROPERTY(QString markdown READ markdown WRITE setMarkdown NOTIFY markdownChanged)
    /// The colour links are drawn in; invalid for the text item's own.
    Q_PROPERTY(QColor linkColor READ linkColor WRITE setLinkColor NOTIFY linkColorChanged)
    /// The number of blocks.
    Q_PROPERTY(int count READ count NOTIFY markdownChanged)

public:
    enum Roles {
        KindRole = Qt::UserRole + 1, ///< "heading", "bullet", "paragraph" or "spacer"
        LevelRole,                   ///< heading level, 1 to 6; 0 for other blocks
        RichTextRole,                ///< the block's text with its inline styles, as rich text
        PlainTextRole,               ///< the block's characters without styles
        HasTimeRole,                 ///< the block carries a time stamp
        TimeRole,                    ///< the stamp, seconds; 0 without one
        TimeLabelRole,               ///< the chip's text; "" without a stamp
        SeekLabelRole,               ///< the chip's spoken name: "Go to 01:15"
    };
    Q_ENUM(Roles)

    explicit MinutesMarkdownBlocks(QObject* parent = nullptr);

    QString markdown() const { return m_markdown; }
    void setMarkdown(const QString& markdown);
    int count() const { return int(m_blocks.size()); }
    QColor linkColor() const { return m_linkColor; }
    void setLinkColor(const QColor& color);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// The spoken name of a chip that seeks: "Go to " and the chip's label.
    static QString seekLabel(const QString& timeLabel);

Q_SIGNALS:
    void markdownChanged();
    void linkColorChanged();

private:
    QString m_markdown;
    QList<MinutesMarkdown::Block> m_blocks;
    QColor m_linkColor;
};

} // namespace tessaro
