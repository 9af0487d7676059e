// The nine FreeDict dictionaries of Debian with Turkish on one side, imported through the
// tool and checked entry by entry, and against a dictd serving the same files on
// 127.0.0.1. Each dictionary is imported once per build of this program: the files are
// kept beside it and made again when the program or the dictionary is newer.
#include "import/common/data_file.h"
#include "import/dictd/dictd_index.h"
#include "import/dictd/entry_text.h"
#include "import/import_command.h"
#include "store/dictionary.h"
#include "support/printers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace kelamor {
namespace {

using namespace Qt::StringLiterals;

struct FreeDict {
    const char* name;
    bool tagged;  // its newer entries carry a part-of-speech tag in their header
};

constexpr FreeDict kFreeDicts[] = {
    {"tur-eng", false}, {"tur-deu", false}, {"eng-tur", false},
    {"deu-tur", true},  {"fra-tur", true},  {"ita-tur", true},
    {"kur-tur", false}, {"pol-tur", true},  {"swe-tur", true},
};

QString basePath(const FreeDict& dictionary) {
    return u"/usr/share/dictd/freedict-"_s + QString::fromLatin1(dictionary.name);
}

// The packages missing, as "dict-freedict-NAME" names; empty when all nine are there.
QStringList missingPackages() {
    QStringList missing;
    for (const FreeDict& dictionary : kFreeDicts) {
        if (!QFile::exists(basePath(dictionary) + u".index"_s) ||
            !QFile::exists(basePath(dictionary) + u".dict.dz"_s)) {
            missing << u"dict-freedict-"_s + QString::fromLatin1(dictionary.name);
        }
    }
    return missing;
}

#define SKIP_WITHOUT_FREEDICTS()                                                 \
    if (const QStringList missing = missingPackages(); !missing.isEmpty()) {     \
        GTEST_SKIP() << "not installed: " << missing.join(u", "_s).toStdString() \
                     << " (scripts/test installs them)";                         \
    }

// The imported file, made once for this build of the test program; a test that runs
// beside another waits for the other's import of the same dictionary.
QString imported(const FreeDict& dictionary) {
    const QDir folder(QCoreApplication::applicationDirPath() + u"/freedict-imports"_s);
    folder.mkpath(u"."_s);
    const QString output = folder.filePath(QString::fromLatin1(dictionary.name) + u".mdb"_s);
    QLockFile lock(output + u".lock"_s);
    constexpr int kLockWaitMs = 120'000;
    EXPECT_TRUE(lock.tryLock(kLockWaitMs)) << dictionary.name;
    const QDateTime made = QFileInfo(output).lastModified();
    const QDateTime newest =
        std::max({QFileInfo(QCoreApplication::applicationFilePath()).lastModified(),
                  QFileInfo(basePath(dictionary) + u".index"_s).lastModified(),
                  QFileInfo(basePath(dictionary) + u".dict.dz"_s).lastModified()});
    if (!QFileInfo::exists(output) || made < newest) {
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        const int status = runImport({u"--force"_s, basePath(dictionary) + u".index"_s, output},
                                     outStream, errStream, false);
        errStream.flush();
        EXPECT_EQ(status, 0) << dictionary.name << ": " << err.toStdString();
    }
    return output;
}

// The dictionary's entries as the files hold them, in index order: the entry at
// position i is the word with WORD_ID i + 1.
struct RawEntry {
    QString headword;
    QString text;
};

std::vector<RawEntry> rawEntries(const FreeDict& dictionary) {
    const QString indexPath = basePath(dictionary) + u".index"_s;
    QFile index(indexPath);
    EXPECT_TRUE(index.open(QIODevice::ReadOnly)) << indexPath.toStdString();
    importer::DataFile dataFile(basePath(dictionary) + u".dict.dz"_s);
    const QByteArray data = dataFile.read(0, dataFile.size());
    std::vector<RawEntry> entries;
    for (const dictd::IndexEntry& entry : dictd::parseIndex(index.readAll(), indexPath)) {
        if (!dictd::isMetadataHeadword(entry.headword)) {
            entries.push_back(
                {entry.headword, QString::fromUtf8(data.sliced(entry.offset, entry.length))});
        }
    }
    return entries;
}

struct SenseRow {
    QString number;
    QString wordType1;
    QString context;
    QString meaning;
};

QString textOf(const DictionaryValue& value) {
    return value.isNull() ? QString() : value.joined();
}

std::vector<SenseRow> sensesOf(const Dictionary& dictionary, qint64 wordId) {
    ResultSet rows = dictionary.sensesOf(QString::number(wordId), u"0"_s);
    std::vector<SenseRow> senses;
    if (rows.recordCount() == 0) {
        return senses;
    }
    rows.moveLast();
    rows.moveFirst();
    for (qint64 i = rows.recordCount(); i > 0; --i) {
        senses.push_back({textOf(rows.value("SENSE_NO")), textOf(rows.value("WORD_TYPE1")),
                          textOf(rows.value("CONTEXT1")), textOf(rows.value("MEANING"))});
        rows.moveNext();
    }
    return senses;
}

// What a header line holds besides the headword, as the checks look for it.
struct RawHeader {
    QString spelling;       // before the pronunciation
    QString pronunciation;  // "/.../" or "//...//", possibly several
    QString tag;            // "<...>"
};

RawHeader rawHeader(const QString& text) {
    static const QRegularExpression tagPattern(u"\\s(<[^<>/]*>)\\s*$"_s);
    QString line = text.section(u'\n', 0, 0).trimmed();
    RawHeader header;
    if (const QRegularExpressionMatch match = tagPattern.match(line); match.hasMatch()) {
        header.tag = match.captured(1);
        line = line.first(match.capturedStart()).trimmed();
    }
    const qsizetype slash = line.indexOf(u" /"_s);
    if (slash > 0 && line.endsWith(u'/')) {
        header.pronunciation = line.sliced(slash + 1);
        line = line.first(slash);
    }
    header.spelling = line.trimmed();
    return header;
}

// At most a few examples of a fault with the number of its cases.
class Faults {
  public:
    void add(const QString& example) {
        if (++count_ <= kExamples) {
            examples_ << example;
        }
    }
    qint64 count() const { return count_; }
    std::string examples() const { return examples_.join(u"\n"_s).toStdString(); }

  private:
    static constexpr qint64 kExamples = 5;
    qint64 count_ = 0;
    QStringList examples_;
};

TEST(FreeDict, EveryTurkishDictionaryImportsClean) {
    SKIP_WITHOUT_FREEDICTS();
    for (const FreeDict& freedict : kFreeDicts) {
        SCOPED_TRACE(freedict.name);
        const Dictionary dictionary = Dictionary::open(imported(freedict));
        const std::vector<RawEntry> entries = rawEntries(freedict);
        Faults header;
        Faults empty;
        Faults unlabelled;
        qint64 taggedEntries = 0;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const RawHeader raw = rawHeader(entries[i].text);
            const QString where = QString::fromUtf8(freedict.name) + u' ' + entries[i].headword;
            taggedEntries += raw.tag.isEmpty() ? 0 : 1;
            for (const SenseRow& sense : sensesOf(dictionary, static_cast<qint64>(i) + 1)) {
                const bool holdsHeader = (!raw.pronunciation.isEmpty() &&
                                          (sense.meaning.contains(raw.pronunciation) ||
                                           sense.meaning.startsWith(raw.spelling + u" /"_s))) ||
                                         (!raw.tag.isEmpty() && sense.meaning.contains(raw.tag));
                if (holdsHeader) {
                    header.add(where + u": "_s + sense.meaning);
                }
                if (sense.meaning.trimmed().isEmpty()) {
                    empty.add(where + u" sense "_s + sense.number);
                }
                if (!raw.tag.isEmpty() && sense.wordType1.isEmpty()) {
                    unlabelled.add(where + u' ' + raw.tag);
                }
            }
        }
        EXPECT_EQ(header.count(), 0) << "senses holding the header:\n" << header.examples();
        EXPECT_EQ(empty.count(), 0) << "empty senses:\n" << empty.examples();
        EXPECT_EQ(unlabelled.count(), 0) << "tagged senses without WORD_TYPE1:\n"
                                         << unlabelled.examples();
        EXPECT_EQ(taggedEntries > 0, freedict.tagged) << taggedEntries << " tagged entries";
    }
}

// The first headword row at or after the text, with its senses as "number|type|meaning".
QStringList lookUp(const FreeDict& freedict, const QString& text) {
    const Dictionary dictionary = Dictionary::open(imported(freedict));
    ResultSet rows = dictionary.headwords(text, ListingMode::HeadwordsOnly, 1);
    if (rows.recordCount() == 0) {
        return {};
    }
    QStringList found{textOf(rows.value("HEAD_MULT"))};
    for (const SenseRow& sense : sensesOf(dictionary, textOf(rows.value("WORD_ID")).toLongLong())) {
        found << sense.number + u'|' + sense.wordType1 + u'|' + sense.meaning;
    }
    return found;
}

TEST(FreeDict, TheNewerEntriesComeOutWhole) {
    SKIP_WITHOUT_FREEDICTS();
    const auto byName = [](const char* name) {
        for (const FreeDict& freedict : kFreeDicts) {
            if (qstrcmp(freedict.name, name) == 0) {
                return freedict;
            }
        }
        ADD_FAILURE() << name;
        return kFreeDicts[0];
    };
    EXPECT_EQ(lookUp(byName("ita-tur"), u"abbinare"_s),
              (QStringList{u"abbinare"_s, u"1|fiil|çift"_s}));
    const QStringList acceleration = lookUp(byName("swe-tur"), u"acceleration"_s);
    ASSERT_EQ(acceleration.size(), 4) << acceleration.join(u" / "_s).toStdString();
    EXPECT_EQ(acceleration.front(), u"acceleration"_s);
    EXPECT_TRUE(acceleration[1].startsWith(u"1|isim|"_s)) << acceleration[1].toStdString();
    EXPECT_EQ(lookUp(byName("deu-tur"), u"abbildung"_s).value(0), u"Abbildung"_s);
    EXPECT_EQ(lookUp(byName("fra-tur"), u"aalandais"_s).value(0), u"Aalandais"_s);
}

// dictd on a free port of 127.0.0.1, serving the nine dictionaries from a configuration
// of its own, in the foreground of a child process that ends with this object.
class DictdServer {
  public:
    // Empty, with the reason in `problem`, when it cannot be started.
    static std::unique_ptr<DictdServer> start(QString& problem) {
        const QString program =
            QStandardPaths::findExecutable(u"dictd"_s).isEmpty()
                ? QStandardPaths::findExecutable(u"dictd"_s, {u"/usr/sbin"_s, u"/usr/local/sbin"_s})
                : QStandardPaths::findExecutable(u"dictd"_s);
        if (program.isEmpty()) {
            problem = u"dictd is not installed (scripts/test installs it)"_s;
            return nullptr;
        }
        auto server = std::unique_ptr<DictdServer>(new DictdServer);
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            if (server->run(program, problem)) {
                return server;
            }
        }
        return nullptr;
    }

    DictdServer(const DictdServer&) = delete;
    DictdServer& operator=(const DictdServer&) = delete;
    ~DictdServer() { stop(); }

    quint16 port() const { return port_; }

  private:
    static constexpr int kAttempts = 5;
    static constexpr int kReadyChecks = 100;
    static constexpr int kCheckMs = 100;

    DictdServer() {
        // dictd reads its configuration after giving up root's rights.
        QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                               QFile::ReadGroup | QFile::ExeGroup |
                                               QFile::ReadOther | QFile::ExeOther);
        QFile config(dir_.filePath(u"dictd.conf"_s));
        if (config.open(QIODevice::WriteOnly)) {
            QTextStream out(&config);
            out << "global {\n    listen_to 127.0.0.1\n    limit_queries 0\n"
                   "    limit_time 3600\n}\naccess {\n    allow 127.0.0.1\n}\n";
            for (const FreeDict& freedict : kFreeDicts) {
                out << "database " << freedict.name << " {\n    data \"" << basePath(freedict)
                    << ".dict.dz\"\n    index \"" << basePath(freedict) << ".index\"\n}\n";
            }
        }
    }

    static quint16 freePort() {
        QTcpServer probe;
        return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
    }

    static bool answers(quint16 port) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        return socket.waitForConnected(kCheckMs);
    }

    bool run(const QString& program, QString& problem) {
        port_ = freePort();
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start(program, {u"--config"_s, dir_.filePath(u"dictd.conf"_s), u"--listen-to"_s,
                                 u"127.0.0.1"_s, u"--port"_s, QString::number(port_),
                                 u"--pid-file"_s, dir_.filePath(u"dictd.pid"_s), u"--locale"_s,
                                 u"C.UTF-8"_s, u"-d"_s, u"nodetach"_s});
        if (!process_.waitForStarted(5000)) {
            problem = u"dictd did not start: "_s + process_.errorString();
            return false;
        }
        for (int check = 0; check < kReadyChecks; ++check) {
            if (process_.state() != QProcess::Running) {
                break;
            }
            if (answers(port_)) {
                return true;
            }
            process_.waitForFinished(kCheckMs);
        }
        problem = u"dictd did not answer on 127.0.0.1:"_s + QString::number(port_) + u": "_s +
                  QString::fromUtf8(process_.readAll());
        stop();
        return false;
    }

    void stop() {
        if (process_.state() == QProcess::NotRunning) {
            return;
        }
        process_.terminate();
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }

    QTemporaryDir dir_;
    QProcess process_;
    quint16 port_ = 0;
};

// One connection speaking the DICT protocol, each read bounded by a timeout.
class DictClient {
  public:
    explicit DictClient(quint16 port) {
        socket_.connectToHost(QHostAddress::LocalHost, port);
        connected_ = socket_.waitForConnected(kTimeoutMs) && readLine().startsWith(u"220"_s);
    }
    bool connected() const { return connected_; }

    // The texts of the definitions dictd gives for the headword; empty for no match,
    // no value when the answer cannot be read.
    std::optional<QStringList> define(const char* database, const QString& headword) {
        socket_.write("DEFINE " + QByteArray(database) + " \"" + headword.toUtf8() + "\"\r\n");
        QStringList definitions;
        for (;;) {
            const QString status = readLine();
            if (status.startsWith(u"552"_s)) {
                return definitions;
            }
            if (status.startsWith(u"250"_s)) {
                return definitions;
            }
            if (status.startsWith(u"151"_s)) {
                QStringList lines;
                for (QString line = readLine(); line != u"."_s; line = readLine()) {
                    if (!socket_.isOpen() || timedOut_) {
                        return std::nullopt;
                    }
                    lines << (line.startsWith(u".."_s) ? line.sliced(1) : line);
                }
                definitions << lines.join(u'\n');
            } else if (!status.startsWith(u"150"_s)) {
                return std::nullopt;
            }
        }
    }

  private:
    static constexpr int kTimeoutMs = 5000;

    QString readLine() {
        while (!socket_.canReadLine()) {
            if (!socket_.waitForReadyRead(kTimeoutMs)) {
                timedOut_ = true;
                return {};
            }
        }
        QString line = QString::fromUtf8(socket_.readLine());
        while (line.endsWith(u'\n') || line.endsWith(u'\r')) {
            line.chop(1);
        }
        return line;
    }

    QTcpSocket socket_;
    bool connected_ = false;
    bool timedOut_ = false;
};

// The words of a text: its runs of letters, digits and marks.
QSet<QString> wordsOf(const QString& text) {
    QSet<QString> words;
    QString word;
    for (const QChar c : text + u' ') {
        if (c.isLetterOrNumber() || c.isMark()) {
            word += c;
        } else if (!word.isEmpty()) {
            words.insert(word);
            word.clear();
        }
    }
    return words;
}

// A headword as dictd compares it: letters and digits, in lower case.
QString matchKey(const QString& headword) {
    QString key;
    for (const QChar c : headword.toLower()) {
        if (c.isLetterOrNumber()) {
            key += c;
        }
    }
    return key;
}

TEST(FreeDict, NothingOfDictdsAnswerIsLost) {
    SKIP_WITHOUT_FREEDICTS();
    QString problem;
    const std::unique_ptr<DictdServer> server = DictdServer::start(problem);
    if (!server) {
        GTEST_SKIP() << problem.toStdString();
    }
    constexpr std::size_t kSample = 40;
    for (const FreeDict& freedict : kFreeDicts) {
        SCOPED_TRACE(freedict.name);
        DictClient client(server->port());
        ASSERT_TRUE(client.connected());
        const Dictionary dictionary = Dictionary::open(imported(freedict));
        const std::vector<RawEntry> entries = rawEntries(freedict);
        QHash<QString, std::vector<qint64>> wordIds;  // by matchKey
        for (std::size_t i = 0; i < entries.size(); ++i) {
            wordIds[matchKey(entries[i].headword)].push_back(static_cast<qint64>(i) + 1);
        }
        const std::size_t step = std::max<std::size_t>(1, entries.size() / kSample);
        for (std::size_t i = 0; i < entries.size(); i += step) {
            const QString& headword = entries[i].headword;
            if (headword.contains(u'"') || headword.contains(u'\\')) {
                continue;
            }
            const std::optional<QStringList> answer = client.define(freedict.name, headword);
            ASSERT_TRUE(answer.has_value()) << headword.toStdString();
            EXPECT_FALSE(answer->isEmpty()) << headword.toStdString();
            QSet<QString> theirs;
            for (const QString& definition : *answer) {
                theirs.unite(wordsOf(definition.section(u'\n', 1)));
            }
            QSet<QString> ours;
            for (const qint64 wordId : wordIds.value(matchKey(headword))) {
                for (const SenseRow& sense : sensesOf(dictionary, wordId)) {
                    ours.unite(wordsOf(sense.number + u' ' + sense.context + u' ' + sense.meaning));
                }
            }
            const QSet<QString> lost = theirs - ours;
            EXPECT_TRUE(lost.isEmpty())
                << headword.toStdString() << ": "
                << QStringList(lost.begin(), lost.end()).join(u", "_s).toStdString();
        }
    }
}

}  // namespace
}  // namespace kelamor
