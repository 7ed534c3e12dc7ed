// The layers of src/ as its #include lines show them: the top-level folders include only
// themselves and the folders below them (common, storage, net, platform; the widget kit ui;
// the pages; the shell; app), the widget-free folders include only each other, a page
// includes no other page, the task dialog includes no page, and no two components include
// each other, however indirectly. A component is a .h/.cpp pair; X_Part.cpp belongs to X.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QtTest>

namespace {
struct Source {
  QString path;          // relative to src/
  QStringList includes;  // project headers, relative to src/
};

QString srcDir() {
  return qEnvironmentVariable("ZP_SOURCE_DIR") + QStringLiteral("/src");
}

QList<Source> readSources() {
  static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""),
                                          QRegularExpression::MultilineOption);
  const QDir root(srcDir());
  QList<Source> sources;
  QDirIterator it(root.path(), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile f(it.next());
    if (!f.open(QIODevice::ReadOnly)) continue;
    Source s{root.relativeFilePath(f.fileName()), {}};
    const QString text = QString::fromUtf8(f.readAll());
    for (auto m = include.globalMatch(text); m.hasNext();) {
      const QString header = m.next().captured(1);
      if (QFileInfo::exists(root.filePath(header))) s.includes << header;
    }
    sources << s;
  }
  return sources;
}

bool widgetFree(const QString& path) {
  static const QRegularExpression core(QStringLiteral("^(common|storage|net|pages/[^/]+/core)/"));
  return core.match(path).hasMatch();
}

QString topFolder(const QString& path) {
  return path.section(QLatin1Char('/'), 0, 0);
}

// "pages/fromto/core/UnitConversion.cpp" -> "fromto".
QString pageOf(const QString& path) {
  return path.section(QLatin1Char('/'), 1, 1);
}

// "shell/TZPMainForm_Help.cpp" -> "shell/TZPMainForm" (when TZPMainForm.h exists).
QString componentOf(const QString& path) {
  QString base = path.left(path.lastIndexOf(QLatin1Char('.')));
  const int cut = base.indexOf(QLatin1Char('_'), base.lastIndexOf(QLatin1Char('/')) + 1);
  if (cut > 0 && QFileInfo::exists(srcDir() + QLatin1Char('/') + base.left(cut) + ".h"))
    base = base.left(cut);
  return base;
}
}  // namespace

class LayersTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    m_sources = readSources();
    QVERIFY(m_sources.size() > 50);
  }

  void widgetFreeFoldersIncludeOnlyEachOther() {
    for (const Source& s : m_sources)
      if (widgetFree(s.path))
        for (const QString& h : s.includes)
          QVERIFY2(widgetFree(h), qPrintable(s.path + " includes " + h));
  }

  void foldersIncludeOnlyDownwards() {
    static const QStringList order = {QStringLiteral("common"), QStringLiteral("storage"),
                                      QStringLiteral("net"),    QStringLiteral("platform"),
                                      QStringLiteral("ui"),     QStringLiteral("pages"),
                                      QStringLiteral("shell"),  QStringLiteral("app")};
    for (const Source& s : m_sources) {
      const int from = order.indexOf(topFolder(s.path));
      QVERIFY2(from >= 0, qPrintable(s.path + " lies in a folder of no layer"));
      for (const QString& h : s.includes) {
        const int to = order.indexOf(topFolder(h));
        QVERIFY2(to >= 0 && to <= from, qPrintable(s.path + " includes " + h));
      }
    }
  }

  void pagesIncludeNoOtherPage() {
    for (const Source& s : m_sources)
      if (s.path.startsWith(QLatin1String("pages/")))
        for (const QString& h : s.includes)
          if (h.startsWith(QLatin1String("pages/")))
            QVERIFY2(pageOf(h) == pageOf(s.path), qPrintable(s.path + " includes " + h));
  }

  void taskDialogIncludesNoPage() {
    for (const Source& s : m_sources)
      if (s.path.startsWith(QLatin1String("shell/tasks/")))
        for (const QString& h : s.includes)
          QVERIFY2(!h.startsWith(QLatin1String("pages/")), qPrintable(s.path + " includes " + h));
  }

  // The shell addresses the pages' controls by the typed references the pages hand over;
  // the object names are for tests and screen readers.
  void shellFindsNoControlByLookUp() {
    for (const Source& s : m_sources)
      if (s.path.startsWith(QLatin1String("shell/"))) {
        QFile f(srcDir() + QLatin1Char('/') + s.path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY2(!f.readAll().contains("findChild"), qPrintable(s.path));
      }
  }

  void noIncludeLoop() {
    QHash<QString, QStringList> edges;
    for (const Source& s : m_sources) {
      const QString from = componentOf(s.path);
      for (const QString& h : s.includes) {
        const QString to = componentOf(h);
        if (to != from && !edges[from].contains(to)) edges[from] << to;
      }
    }
    // Depth-first search; a component met again while on the path closes a loop.
    QHash<QString, int> state;  // 1 on the path, 2 done
    QStringList path;
    std::function<QString(const QString&)> visit = [&](const QString& c) -> QString {
      state[c] = 1;
      path << c;
      for (const QString& next : edges.value(c)) {
        if (state.value(next) == 1)
          return (path.mid(path.indexOf(next)) << next).join(QStringLiteral(" -> "));
        if (state.value(next) == 0) {
          const QString loop = visit(next);
          if (!loop.isEmpty()) return loop;
        }
      }
      path.removeLast();
      state[c] = 2;
      return QString();
    };
    QStringList components = edges.keys();
    components.sort();
    for (const QString& c : components)
      if (state.value(c) == 0) {
        const QString loop = visit(c);
        QVERIFY2(loop.isEmpty(), qPrintable(loop));
      }
  }

 private:
  QList<Source> m_sources;
};

QTEST_MAIN(LayersTest)
#include "tst_layers.moc"
