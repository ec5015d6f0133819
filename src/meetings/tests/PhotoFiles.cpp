#include "meetings/tests/PhotoFiles.h"

#include <QFile>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace tessaro::testing {

PhotoFiles::PhotoFiles()
{
    EXPECT_TRUE(m_folder.isValid());
}

QUrl PhotoFiles::image(const QString& name) const
{
    QImage picture(320, 200, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 3));
    painter.drawRect(20, 20, 280, 160);
    painter.drawLine(40, 100, 280, 100);
    painter.end();
    const QString path = m_folder.filePath(name);
    EXPECT_TRUE(picture.save(path));
    return QUrl::fromLocalFile(path);
}

QUrl PhotoFiles::file(const QString& name, const QByteArray& bytes) const
{
    QFile file(m_folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return QUrl::fromLocalFile(file.fileName());
}

QUrl PhotoFiles::missing(const QString& name) const
{
    return QUrl::fromLocalFile(m_folder.filePath(name));
}

} // namespace tessaro::testing
