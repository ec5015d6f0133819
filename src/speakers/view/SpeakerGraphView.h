#pragma once

#include "speakers/view/WhoSpokeModel.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace tessaro {

/// Draws a speaker graph: arrows for the passes of the floor, then discs sized by talk time, with
/// each person's name and share beside the disc where it fits.
class SpeakerGraphView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    /// The graph to draw.
    Q_PROPERTY(tessaro::WhoSpokeModel* graph READ graph WRITE setGraph NOTIFY styleChanged)
    /// Colours of the dark appearance.
    Q_PROPERTY(bool dark MEMBER m_dark NOTIFY styleChanged)
    Q_PROPERTY(QColor surfaceColor MEMBER m_surface NOTIFY styleChanged)
    Q_PROPERTY(QColor primaryTextColor MEMBER m_primaryText NOTIFY styleChanged)
    Q_PROPERTY(QColor secondaryTextColor MEMBER m_secondaryText NOTIFY styleChanged)
    Q_PROPERTY(QColor mutedColor MEMBER m_muted NOTIFY styleChanged)
    /// The caption font of the labels.
    Q_PROPERTY(QFont labelFont MEMBER m_font NOTIFY styleChanged)
    Q_PROPERTY(qreal minimumDiameter MEMBER m_minimumDiameter NOTIFY styleChanged)
    Q_PROPERTY(qreal maximumDiameter MEMBER m_maximumDiameter NOTIFY styleChanged)
    Q_PROPERTY(bool showsLabels MEMBER m_showsLabels NOTIFY styleChanged)

public:
    explicit SpeakerGraphView(QQuickItem* parent = nullptr);

    WhoSpokeModel* graph() const { return m_graph; }
    void setGraph(WhoSpokeModel* graph);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void styleChanged();

private:
    QColor nodeColor(const SpeakerGraph::Node& node) const;

    QPointer<WhoSpokeModel> m_graph;
    bool m_dark = false;
    QColor m_surface;
    QColor m_primaryText;
    QColor m_secondaryText;
    QColor m_muted;
    QFont m_font;
    qreal m_minimumDiameter = 26;
    qreal m_maximumDiameter = 60;
    bool m_showsLabels = true;
};

} // namespace tessaro
