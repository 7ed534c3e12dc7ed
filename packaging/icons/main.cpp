// zp-icons: writes the program icon as the files a desktop or an installer wants, from the
// painter the tray icon uses: a scalable SVG, PNGs for the hicolor sizes and a Windows ICO.
#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <QTextStream>

#include "ui/ZpPictures.h"

namespace {
const int kSvgSide = 256;
const int kPngSides[] = {16, 22, 24, 32, 48, 64, 128, 256};
const int kIcoSides[] = {16, 24, 32, 48, 64, 256};

QImage paint(int side) {
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  ZpPictures::paintProgramIcon(p, side);
  return image;
}

bool fail(const QString& what) {
  QTextStream(stderr) << "zp-icons: cannot write " << what << "\n";
  return false;
}

bool writeSvg(const QString& path) {
  QSvgGenerator svg;
  svg.setFileName(path);
  svg.setSize(QSize(kSvgSide, kSvgSide));
  svg.setViewBox(QRect(0, 0, kSvgSide, kSvgSide));
  svg.setTitle(QStringLiteral("Zorvik Pad"));
  QPainter p;
  if (!p.begin(&svg)) return fail(path);
  ZpPictures::paintProgramIcon(p, kSvgSide);
  return p.end() || fail(path);
}
// An ICO file with one PNG-compressed frame for each size (Qt's ICO writer writes one frame).
bool writeIco(const QString& path) {
  QList<QByteArray> frames;
  for (int side : kIcoSides) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!paint(side).save(&buffer, "PNG")) return fail(path);
    frames << png;
  }
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return fail(path);
  QDataStream ico(&file);
  ico.setByteOrder(QDataStream::LittleEndian);
  ico << quint16(0) << quint16(1) << quint16(frames.size());
  quint32 offset = 6 + 16 * frames.size();
  for (int i = 0; i < frames.size(); ++i) {
    const int side = kIcoSides[i];
    ico << quint8(side >= 256 ? 0 : side) << quint8(side >= 256 ? 0 : side) << quint8(0)
        << quint8(0) << quint16(1) << quint16(32) << quint32(frames[i].size()) << offset;
    offset += frames[i].size();
  }
  for (const QByteArray& frame : frames) ico.writeRawData(frame.constData(), frame.size());
  return (ico.status() == QDataStream::Ok && file.flush()) || fail(path);
}
}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 3) {
    QTextStream(stderr) << "usage: zp-icons OUTPUT-DIR BASENAME\n";
    return 2;
  }
  const QDir out(args[1]);
  const QString base = args[2];
  bool ok = QDir().mkpath(out.filePath(QStringLiteral("hicolor/scalable/apps")));
  ok = ok && writeSvg(out.filePath(QStringLiteral("hicolor/scalable/apps/%1.svg").arg(base)));
  for (int side : kPngSides) {
    const QString dir = out.filePath(QStringLiteral("hicolor/%1x%1/apps").arg(side));
    const QString path = dir + QStringLiteral("/%1.png").arg(base);
    ok = ok && QDir().mkpath(dir) && (paint(side).save(path, "PNG") || fail(path));
  }
  ok = ok && writeIco(out.filePath(base + QStringLiteral(".ico")));
  return ok ? 0 : 1;
}
