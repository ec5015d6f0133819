#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace tessaro {

class Meeting;

/// One pill per diarized speaker of a meeting, in speaker order: its name, its colour and
/// whether "This is me" is offered for it.
class TranscriptSpeakersModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the transcript tab")

public:
    enum Roles { SpeakerIndexRole = Qt::UserRole + 1, NameRole, LightColorRole, DarkColorRole, CanMarkAsMeRole };

    explicit TranscriptSpeakersModel(QObject* parent = nullptr);

    void show(const Meeting& meeting);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Pill {
        qint64 speaker = 0;
        QString name;
        bool canMarkAsMe = false;
        bool operator==(const Pill&) const = default;
    };
    std::vector<Pill> m_pills;
};

} // namespace tessaro
