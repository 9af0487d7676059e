// Comparisons in Turkish order while ICU runs out of memory, in a program of its own: ICU
// takes an allocator only before its first allocation, so the entry gives it one, before
// anything else runs, that refuses every request while a test asks it to.
#include "platform/steps.h"
#include "platform/turkish_order.h"
#include "store/database.h"
#include "store/dictionary.h"
#include "store/dictionary_writer.h"
#include "support/printers.h"
#include "support/qt_test_runner.h"

#include <QDir>
#include <QTemporaryDir>

#include <unicode/uclean.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>

#include <gtest/gtest.h>

namespace kelamor {
namespace {

using namespace Qt::StringLiterals;

// What ICU's allocator does; the one place the tests and the allocator share.
struct IcuMemory {
    std::atomic<bool> refusing{false};
    std::atomic<bool> refusedOnAnotherThread{false};
    std::thread::id testThread = std::this_thread::get_id();
};

IcuMemory& icuMemory() {
    static IcuMemory memory;
    return memory;
}

bool refused() {
    IcuMemory& memory = icuMemory();
    if (!memory.refusing.load()) {
        return false;
    }
    if (std::this_thread::get_id() != memory.testThread) {
        memory.refusedOnAnotherThread.store(true);
    }
    return true;
}

void* allocate(const void*, std::size_t size) {
    return refused() ? nullptr : std::malloc(size);
}
void* reallocate(const void*, void* block, std::size_t size) {
    return refused() ? nullptr : std::realloc(block, size);
}
void release(const void*, void* block) {
    std::free(block);
}

// While it lives, ICU is refused every allocation, on every thread.
class IcuOutOfMemory {
  public:
    IcuOutOfMemory() {
        icuMemory().refusedOnAnotherThread.store(false);
        icuMemory().refusing.store(true);
    }
    IcuOutOfMemory(const IcuOutOfMemory&) = delete;
    IcuOutOfMemory& operator=(const IcuOutOfMemory&) = delete;
    ~IcuOutOfMemory() { icuMemory().refusing.store(false); }
};

QString repeated(QStringView text, int times) {
    return text.toString().repeated(times);
}

// Two texts that are one word in Turkish order (they differ only in case) and go on for
// 60 letters that ICU compares only with memory of its own.
const QString kCapitalised = u"Д"_s + repeated(u"д", 60);
const QString kLowerCase = repeated(u"д", 61);

struct ComparedPair {
    const char* what;
    QString a;
    QString b;
    int order;         // what the comparison gives with memory
    bool needsMemory;  // whether ICU needs memory of its own to compare them
};

TEST(IcuOutOfMemory, AComparisonThatNeedsMemoryGivesNoOrder) {
    const TurkishOrder order;
    const ComparedPair pairs[] = {
        {"case apart, Cyrillic", kCapitalised, kLowerCase, 0, true},
        {"case apart, Greek", u"Α"_s + repeated(u"α", 60), repeated(u"α", 61), 0, true},
        {"decomposed and composed", repeated(u"e\u0301", 60), repeated(u"é", 60), 0, true},
        {"Turkish letters", u"Ç"_s + repeated(u"ış", 200), u"ç"_s + repeated(u"ış", 200), 0, false},
        {"unlike at once", u"а"_s + repeated(u"д", 100), u"б"_s + repeated(u"д", 100), -1, false},
        {"short", u"Дд"_s, u"дд"_s, 0, false},
    };
    for (const ComparedPair& pair : pairs) {
        const std::string a = pair.a.toStdString();
        const std::string b = pair.b.toStdString();
        EXPECT_EQ(order.compareUtf8(a, b), pair.order) << pair.what << ", with memory";
        const IcuOutOfMemory outOfMemory;
        EXPECT_EQ(order.compareUtf8(a, b),
                  pair.needsMemory ? std::nullopt : std::optional<int>(pair.order))
            << pair.what;
        // The program's own sorts take no order from a comparison that was not made.
        if (pair.needsMemory) {
            EXPECT_THROW(order.sortsBeforeUtf8(a, b), std::bad_alloc) << pair.what;
        } else {
            EXPECT_EQ(order.sortsBeforeUtf8(a, b), pair.order < 0) << pair.what;
        }
    }
}

class CollationWithoutMemory : public ::testing::Test {
  protected:
    QString pathOf(const QString& name) const { return dir_.filePath(name); }
    QStringList filesInFolder() const {
        return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
    static QStringList headwordsOf(const QString& path) {
        QStringList headwords;
        Database::openReadOnly(path).forEachRow("SELECT HEAD_MULT FROM WORDMULT ORDER BY rowid", {},
                                                [&](std::span<const std::string_view> row) {
                                                    headwords << QString::fromUtf8(
                                                        row[0].data(),
                                                        static_cast<qsizetype>(row[0].size()));
                                                });
        return headwords;
    }
    // Adds the two texts of one Turkish word, `copies` times each, among `others` words
    // in Latin letters.
    static void addWords(DictionaryWriter& writer, int copies, int others) {
        for (int i = 0; i < others; ++i) {
            writer.addWord({.headword = {.text = u"kelime %1 bir sözlükte"_s.arg(i)}});
            if (i % (others / copies + 1) == 0) {
                writer.addWord({.headword = {.text = kCapitalised}});
                writer.addWord({.headword = {.text = kLowerCase}});
            }
        }
        writer.addWord({.headword = {.text = kLowerCase}});
        writer.addWord({.headword = {.text = kCapitalised}});
    }

    QTemporaryDir dir_;
};

// An index sorted while comparisons failed is out of Turkish order: the import fails as
// out of memory, and the file at the destination stays as it was. The index of a large
// import is sorted on the engine's worker threads, where the comparisons fail too.
TEST_F(CollationWithoutMemory, AnIndexSortedWithoutMemoryIsNoDictionary) {
    struct Import {
        const char* what;
        int copies;
        int others;
        bool sortedOnOtherThreads;
    };
    const QString path = pathOf(u"Kelamor.mdb"_s);
    {
        DictionaryWriter writer(path);
        writer.addWord({.headword = {.text = u"eski"_s}});
        writer.finish(ExistingFile::Keep);
    }
    for (const Import& import : {Import{"one word's two texts", 1, 1, false},
                                 Import{"a large import", 50, 120'000, true}}) {
        const auto failure = [&]() -> std::optional<std::string> {
            DictionaryWriter writer(path);
            addWords(writer, import.copies, import.others);
            const IcuOutOfMemory outOfMemory;
            try {
                writer.finish(ExistingFile::Replace);
            } catch (const std::bad_alloc&) {
                return "out of memory";
            } catch (const StepFailed& failed) {
                return failed.what();
            }
            return std::nullopt;
        }();
        EXPECT_EQ(failure, std::optional<std::string>("out of memory")) << import.what;
        EXPECT_EQ(icuMemory().refusedOnAnotherThread.load(), import.sortedOnOtherThreads)
            << import.what;
        EXPECT_EQ(headwordsOf(path), QStringList{u"eski"_s}) << import.what;
        EXPECT_EQ(filesInFolder(), QStringList{u"Kelamor.mdb"_s}) << import.what;
    }

    // With its memory ICU sorts the same words into a dictionary.
    {
        DictionaryWriter writer(path);
        addWords(writer, 1, 1);
        writer.finish(ExistingFile::Replace);
    }
    const Dictionary dictionary = Dictionary::open(path);
    ResultSet headwords = dictionary.headwords(kLowerCase, ListingMode::HeadwordsOnly, 20);
    ASSERT_GT(headwords.recordCount(), 0);
    headwords.moveLast();
    EXPECT_EQ(headwords.recordCount(), 4);
}

// A lookup whose search could not compare fails as the engine's running out of memory
// does, instead of listing from a wrong place; the next one with memory lists as ever.
TEST_F(CollationWithoutMemory, ALookupWithoutMemoryFailsAndTheNextOneLists) {
    const QString path = pathOf(u"Kelamor.mdb"_s);
    {
        DictionaryWriter writer(path);
        writer.addWord({.headword = {.text = u"kalem"_s}});
        writer.addWord({.headword = {.text = kCapitalised}});
        writer.finish(ExistingFile::Keep);
    }
    const Dictionary dictionary = Dictionary::open(path);
    {
        const IcuOutOfMemory outOfMemory;
        const std::optional<StepFailed> failure =
            failureOf([&] { dictionary.headwords(kLowerCase, ListingMode::HeadwordsOnly, 20); });
        ASSERT_TRUE(failure);
        EXPECT_STREQ(failure->what(), "out of memory");
    }
    ResultSet headwords = dictionary.headwords(kLowerCase, ListingMode::HeadwordsOnly, 20);
    ASSERT_GT(headwords.recordCount(), 0);
    EXPECT_EQ(headwords.value("HEAD_MULT").joined(), kCapitalised);
}

}  // namespace
}  // namespace kelamor

int main(int argc, char* argv[]) {
    UErrorCode status = U_ZERO_ERROR;
    u_setMemoryFunctions(nullptr, kelamor::allocate, kelamor::reallocate, kelamor::release,
                         &status);
    if (U_FAILURE(status)) {
        std::fprintf(stderr, "ICU took no allocator: %s\n", u_errorName(status));
        return 1;
    }
    return kelamor::testing::runQtTests(argc, argv, "C.UTF-8");
}
