// The fixture lines, written for these tests: no entry is taken from Wiktionary.
#include "jsonl_fixture.h"

#include <QDir>
#include <QFile>

#include <lzma.h>

#include <gtest/gtest.h>

namespace kelamor::testing {

// Builds the bytes that the import tests feed to the tool and puts them into a temporary folder.
// The two edition functions give JSON Lines, which a test may pass on as they are, cut short or
// run through xzCompressed; JsonLinesFolder then writes them to disk and hands back the path for
// the tool's arguments. The tests rely on the order and number of the lines: word numbers follow
// the first line of each word, and the reported counts and line numbers come from here. A changed
// line therefore means changed expectations in the import tests.
QByteArray englishEditionLines() {
    return QByteArrayLiteral(
        // A multi-word entry before the word it belongs to.
        R"j({"word": "göz ışığı", "lang_code": "tr", "lang": "Turkish", "pos": "noun", "senses": [{"glosses": ["the light in the eyes of a happy person"]}]})j"
        "\n"
        R"j({"word": "göz", "lang_code": "tr", "lang": "Turkish", "pos": "noun", "forms": [{"form": "gözü", "tags": ["accusative", "definite"]}, {"form": "gözler", "tags": ["plural"]}, {"form": "gözlerini", "tags": ["accusative", "plural", "possessive"]}], "etymology_text": "From Ottoman Turkish, from Old Turkic.", "etymology_templates": [{"name": "inh", "args": {"1": "tr", "2": "ota", "3": "گوز"}, "expansion": "Ottoman Turkish گوز"}, {"name": "inh", "args": {"1": "tr", "2": "otk", "3": "köz"}, "expansion": "Old Turkic köz"}], "senses": [{"glosses": ["the organ one sees with"], "topics": ["anatomy"]}, {"glosses": ["a small drawer"], "examples": [{"text": "Anahtarı üst gözde bulursun.", "translation": "You will find the key in the top drawer.", "type": "example"}]}]})j"
        "\n"
        R"j({"word": "göz atmak", "lang_code": "tr", "lang": "Turkish", "pos": "verb", "forms": [{"form": "göz attı", "tags": ["past"]}], "senses": [{"glosses": ["to look at something quickly"], "tags": ["idiomatic", "informal"]}]})j"
        "\n"
        R"j({"word": "göz izi", "lang_code": "tr", "lang": "Turkish", "pos": "noun", "senses": [{"glosses": ["a mark left by looking too long"]}]})j"
        "\n"
        R"j({"word": "kitap", "lang_code": "tr", "lang": "Turkish", "pos": "noun", "forms": [{"form": "kitabı", "tags": ["accusative", "definite"]}, {"form": "kitaplar", "tags": ["plural"]}, {"form": "kitâb", "tags": ["romanization"]}], "etymology_text": "From Ottoman Turkish, borrowed from Arabic.", "etymology_templates": [{"name": "inh", "args": {"1": "tr", "2": "ota", "3": "كتاب"}, "expansion": "Ottoman Turkish كتاب"}, {"name": "bor", "args": {"1": "tr", "2": "ar", "3": "كتاب"}, "expansion": "Arabic كتاب"}], "senses": [{"glosses": ["a bound set of printed pages"], "examples": [{"text": "Kitabı rafın en üstüne koydu.", "translation": "She put the book on the top shelf.", "ref": "a sentence made up for the tests"}]}, {"glosses": ["a bound set of printed pages", "one part of a long written work"], "tags": ["figuratively"], "examples": [{"text": "Romanın ikinci kitabı daha kısa.", "translation": "The second book of the novel is shorter."}]}, {"glosses": ["a holy scripture"], "topics": ["religion"], "tags": ["archaic", "obsolete", "slang", "humorous"]}]})j"
        "\n"
        R"j({"word": "gül", "lang_code": "tr", "lang": "Turkish", "pos": "noun", "etymology_number": 1, "etymology_text": "From Persian گل.", "etymology_templates": [{"name": "der", "args": {"1": "tr", "2": "fa", "3": "گل"}, "expansion": "Persian گل"}], "forms": [{"form": "gülü", "tags": ["accusative", "definite"]}], "senses": [{"glosses": ["a thorny shrub with fragrant flowers"], "topics": ["botany"]}]})j"
        "\n"
        R"j({"word": "gül", "lang_code": "tr", "lang": "Turkish", "pos": "adj", "etymology_number": 1, "etymology_text": "From Persian گل.", "etymology_templates": [{"name": "der", "args": {"1": "tr", "2": "fa", "3": "گل"}, "expansion": "Persian گل"}], "forms": [{"form": "no-table-tags", "source": "declension", "tags": ["table-tags"]}, {"form": "tr-decl-noun", "source": "declension", "tags": ["inflection-template"]}, {"form": "gül", "tags": ["canonical"]}, {"form": "gülü", "tags": ["accusative", "definite"]}, {"form": "-", "tags": ["ablative", "plural"]}, {"form": "güller", "tags": ["plural"]}, {"form": "güller", "tags": ["plural"]}], "senses": [{"glosses": ["of the colour of that flower"]}]})j"
        "\n"
        R"j({"word": "gül", "lang_code": "tr", "lang": "Turkish", "pos": "verb", "etymology_number": 2, "etymology_text": "From Ottoman Turkish, from Proto-Turkic.", "etymology_templates": [{"name": "inh", "args": {"1": "tr", "2": "ota", "3": "گل"}}, {"name": "inh", "args": {"1": "tr", "2": "trk-pro", "3": "*kül-"}}], "senses": [{"glosses": ["second-person singular imperative of gülmek"], "tags": ["form-of", "imperative", "second-person", "singular"], "form_of": [{"word": "gülmek"}]}]})j"
        "\n"
        R"j({"word": "tarak", "lang_code": "tr", "lang": "Turkish", "pos": "noun", "etymology_text": "Of unknown origin.", "forms": [{"form": "tarağı", "tags": ["accusative", "definite"]}], "senses": [{"glosses": ["a [[tool]] with  teeth for {{lb|tr|rare}}'''smoothing'''<ref>made up</ref> hair &amp; wool"], "tags": ["dialectal"], "topics": ["music", "medicine", "law"]}, {"glosses": ["{{rfdef|tr}}"]}]})j"
        "\n"
        R"j({"word": "dolar kuru", "lang_code": "tr", "lang": "Turkish", "pos": "noun", "senses": [{"glosses": ["the price of one dollar"]}]})j"
        "\n"
        R"j({"word": "İstanbul", "lang_code": "tr", "lang": "Turkish", "pos": "name", "forms": [{"form": "İstanbul'u", "tags": ["accusative", "definite"]}], "etymology_templates": [{"name": "bor", "args": {"1": "tr", "2": "gkm", "3": "x"}, "expansion": "Byzantine Greek x"}], "senses": [{"glosses": ["the largest city of the country"]}]})j"
        "\n"
        R"j({"word": "göz", "lang_code": "az", "lang": "Azerbaijani", "pos": "noun", "senses": [{"glosses": ["eye"]}]})j"
        "\n"
        R"j({"word": "kitap", "lang_code": "ota", "lang": "Ottoman Turkish", "pos": "noun", "senses": [{"glosses": ["book"]}]})j"
        "\n"
        R"j({"lang_code": "tr", "lang": "Turkish", "pos": "noun", "senses": [{"glosses": ["a line without its word"]}]})j"
        "\n"
        R"j({"word": "boşluk", "lang_code": "tr", "lang": "Turkish", "pos": "noun", "senses": [{"tags": ["no-gloss"]}]})j"
        "\n");
}

QByteArray turkishEditionLines() {
    return QByteArrayLiteral(
        R"j({"word": "adam", "lang_code": "tr", "lang": "Türkçe", "pos": "noun", "pos_title": "Ad", "etymology_texts": ["ada + -m"], "senses": [{"glosses": ["küçük bir kara parçası"], "tags": ["rare"]}]})j"
        "\n"
        R"j({"word": "adam", "lang_code": "tr", "lang": "Türkçe", "pos": "noun", "pos_title": "Ad", "etymology_texts": ["Arapça آدم (ādam)"], "forms": [{"form": "adamı", "tags": ["accusative"]}, {"form": "adamlar", "tags": ["plural"]}], "senses": [{"glosses": ["yetişkin erkek kişi"], "examples": [{"text": "Kapıda bir adam bekliyor.", "translation": "A man is waiting at the door."}]}, {"glosses": ["işini iyi bilen kimse"], "tags": ["metaphoric"], "raw_tags": ["halk ağzında", "özellikle"], "topics": ["law"]}]})j"
        "\n"
        R"j({"word": "kalem", "lang_code": "tr", "lang": "Türkçe", "pos": "noun", "pos_title": "Ad", "etymology_texts": ["Osmanlı Türkçesi قلم, Arapça قلم"], "forms": [{"form": "kalemi", "tags": ["accusative"]}], "senses": [{"glosses": ["yazı yazmaya yarayan araç"]}, {"glosses": ["yazı yazmaya yarayan araç", "ameliyatta kullanılan ince bıçak"], "raw_tags": ["tıp"]}]})j"
        "\n"
        R"j({"word": "kalemler", "lang_code": "tr", "lang": "Türkçe", "pos": "noun", "pos_title": "Ad", "senses": [{"glosses": ["kalem sözcüğünün çoğulu"], "tags": ["form-of", "plural"], "form_of": [{"word": "kalem"}]}]})j"
        "\n"
        R"j({"word": "pen", "lang_code": "en", "lang": "İngilizce", "pos": "noun", "senses": [{"glosses": ["yazı aracı"]}]})j"
        "\n");
}

// Encodes in one call, with no streaming loop: the output buffer is made large enough beforehand,
// filled, then cut to the length really used.
QByteArray xzCompressed(const QByteArray& bytes) {
    // The bound is the worst case for input of this size, including data that does not compress,
    // so the encoder cannot run out of room.
    QByteArray out(static_cast<qsizetype>(lzma_stream_buffer_bound(bytes.size())), '\0');
    // The encoder takes this as the position to start writing at and moves it forward only on
    // success. It has to start at 0, and after a failure it is still 0, which makes the result
    // empty.
    std::size_t written = 0;
    // The null allocator selects malloc and free. The input length and the output capacity are
    // passed separately, since the capacity is the bound and not the length of the data.
    const lzma_ret rc = lzma_easy_buffer_encode(
        6, LZMA_CHECK_CRC64, nullptr, reinterpret_cast<const uint8_t*>(bytes.constData()),
        static_cast<std::size_t>(bytes.size()), reinterpret_cast<uint8_t*>(out.data()), &written,
        static_cast<std::size_t>(out.size()));
    // An ASSERT returns without a value and so does not compile in a function that returns bytes;
    // EXPECT records the failure and the function goes on.
    EXPECT_EQ(rc, LZMA_OK);
    // Drops the unused tail. Left in place, its zero bytes would follow the stream, and the test
    // that chops nine bytes off the end could remove only padding and leave the stream whole.
    out.resize(static_cast<qsizetype>(written));
    return out;
}

// A constructor cannot hold an ASSERT either, so a folder that could not be made is recorded as a
// failure and the test carries on to its own checks.
JsonLinesFolder::JsonLinesFolder() {
    EXPECT_TRUE(dir_.isValid());
}

// The method is const because only the disk changes, not the object. A file already there under
// the same name is replaced.
QString JsonLinesFolder::write(const QString& name, const QByteArray& bytes) const {
    const QString path = dir_.filePath(name);
    QFile file(path);
    // Without QIODevice::Text no line ending is translated, so compressed bytes and a deliberate
    // CRLF reach the file unchanged.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // A short write would look like a cut input and blame the importer. The file is flushed and
    // closed when it goes out of scope on return, so the tool reads all of it.
    EXPECT_EQ(file.write(bytes), bytes.size());
    return path;
}

// Gives bare names, sorted, so a test can compare the whole list with the files it expects.
QStringList JsonLinesFolder::files() const {
    // Hidden files are listed too, so a temporary file with a leading dot left behind by a failed
    // import would show up. Subfolders are not listed.
    return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

}  // namespace kelamor::testing
