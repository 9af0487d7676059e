// Which dictionaries the viewer finds and in what order, as one table: the copy beside
// the program, the user's folder with several files (the old single Kelamor.mdb among
// them), the system's folders, a broken file and things that are no dictionary. Real
// files in a temporary tree, the folders through the variables QStandardPaths reads.
#include "store/dictionary_catalog.h"
#include "store/dictionary_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kelamor {
namespace {

using namespace Qt::StringLiterals;

// A tree with XDG_DATA_HOME and XDG_DATA_DIRS pointing into it for the life of the object.
class DataTree {
  public:
    DataTree() {
        qputenv("XDG_DATA_HOME", path(u"home"_s).toUtf8());
        qputenv("XDG_DATA_DIRS", (path(u"system1"_s) + u':' + path(u"system2"_s)).toUtf8());
    }
    DataTree(const DataTree&) = delete;
    DataTree& operator=(const DataTree&) = delete;
    ~DataTree() {
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_DATA_DIRS");
    }

    QString path(const QString& relative) const { return dir_.filePath(relative); }

    // A dictionary at `relative` (under a folder's kelamor/), naming itself `name`
    // when given, or a file of `bytes`.
    void dictionary(const QString& relative, const QString& name = {}) const {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).absolutePath());
        DictionaryWriter writer(file);
        writer.addWord({.headword = {.text = u"elma"_s, .senses = {{.meaning = u"meyve"_s}}}});
        if (!name.isEmpty()) {
            writer.setInfo({.name = name});
        }
        writer.finish(ExistingFile::Replace);
    }
    void bytes(const QString& relative, const QByteArray& content) const {
        QDir().mkpath(QFileInfo(path(relative)).absolutePath());
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

  private:
    QTemporaryDir dir_;
};

struct Listed {
    QString file;  // relative to the tree
    QString name;
    bool opens;
    bool usersOwn;
    friend bool operator==(const Listed&, const Listed&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Listed& listed) {
        return out << listed.file.toStdString() << " '" << listed.name.toStdString() << "' "
                   << (listed.opens ? "opens" : "broken") << (listed.usersOwn ? " user's" : "");
    }
};

std::vector<Listed> listed(const DataTree& tree, const QString& besideProgram) {
    std::vector<Listed> found;
    for (const FoundDictionary& dictionary :
         describeDictionaries(dictionaryFiles(tree.path(besideProgram)))) {
        found.push_back({QDir(tree.path(u""_s)).relativeFilePath(dictionary.path), dictionary.name,
                         dictionary.error.isEmpty(), dictionary.usersOwn});
    }
    return found;
}

TEST(DictionarySearchOrder, BesideTheProgramThenTheUsersFilesThenTheSystemsNoneSkipped) {
    const DataTree tree;
    tree.dictionary(u"program/Kelamor.mdb"_s);
    // The user's: the old single file, two imports and a broken file, by file name.
    tree.dictionary(u"home/kelamor/Kelamor.mdb"_s);
    tree.dictionary(u"home/kelamor/freedict-tur-eng.mdb"_s, u"Türkçe–İngilizce"_s);
    tree.dictionary(u"home/kelamor/vikisozluk.mdb"_s, u"Vikisözlük"_s);
    tree.bytes(u"home/kelamor/bozuk.mdb"_s, QByteArray(4096, 'x'));
    // No dictionaries: another suffix, a file being written, a folder.
    tree.bytes(u"home/kelamor/notes.txt"_s, "x");
    tree.bytes(u"home/kelamor/.yeni.mdb.Ab12Cd.partial"_s, "");
    QDir().mkpath(tree.path(u"home/kelamor/folder.mdb"_s));
    tree.dictionary(u"system1/kelamor/Kelamor.mdb"_s, u"Örnek"_s);
    tree.dictionary(u"system2/kelamor/Kelamor.mdb"_s);
    // The same file reached twice is listed once.
    QFile::link(tree.path(u"system1/kelamor/Kelamor.mdb"_s),
                tree.path(u"system2/kelamor/link.mdb"_s));

    const std::vector<Listed> expected{
        {u"program/Kelamor.mdb"_s, u"Kelamor"_s, true, false},
        {u"home/kelamor/bozuk.mdb"_s, u"bozuk"_s, false, true},
        {u"home/kelamor/freedict-tur-eng.mdb"_s, u"Türkçe–İngilizce"_s, true, true},
        {u"home/kelamor/Kelamor.mdb"_s, u"Kelamor"_s, true, true},
        {u"home/kelamor/vikisozluk.mdb"_s, u"Vikisözlük"_s, true, true},
        {u"system1/kelamor/Kelamor.mdb"_s, u"Örnek"_s, true, false},
        {u"system2/kelamor/Kelamor.mdb"_s, u"Kelamor"_s, true, false},
    };
    EXPECT_EQ(listed(tree, u"program/Kelamor.mdb"_s), expected);

    // Without the copy beside the program, and with nothing anywhere.
    EXPECT_EQ(listed(tree, u"elsewhere/Kelamor.mdb"_s).front().file, u"home/kelamor/bozuk.mdb"_s);
    const DataTree empty;
    EXPECT_TRUE(listed(empty, u"program/Kelamor.mdb"_s).empty());
}

TEST(DictionarySearchOrder, ADictionaryIsNamedByItsNameItsFileOrItsPath) {
    const DataTree tree;
    tree.dictionary(u"home/kelamor/freedict-tur-eng.mdb"_s, u"Türkçe–İngilizce"_s);
    tree.dictionary(u"home/kelamor/vikisozluk.mdb"_s, u"Vikisözlük"_s);
    tree.dictionary(u"elsewhere/own.mdb"_s, u"Kendi"_s);
    std::vector<FoundDictionary> found = describeDictionaries(dictionaryFiles(u"/nowhere"_s));
    ASSERT_EQ(found.size(), 2U);
    EXPECT_EQ(dictionaryNamed(found, u"vikisözlük"_s), std::optional<std::size_t>(1));
    EXPECT_EQ(dictionaryNamed(found, u"freedict-tur-eng"_s), std::optional<std::size_t>(0));
    EXPECT_EQ(dictionaryNamed(found, tree.path(u"home/kelamor/vikisozluk.mdb"_s)),
              std::optional<std::size_t>(1));
    EXPECT_EQ(dictionaryNamed(found, u"yok"_s), std::nullopt);
    EXPECT_EQ(dictionaryNamed(found, tree.path(u"elsewhere/missing.mdb"_s)), std::nullopt);
    // A file outside the folders is added, read like the others.
    EXPECT_EQ(dictionaryNamed(found, tree.path(u"elsewhere/own.mdb"_s)),
              std::optional<std::size_t>(2));
    EXPECT_EQ(found[2].name, u"Kendi"_s);
}

}  // namespace
}  // namespace kelamor
