-- The tables of a Kelamor dictionary, as the viewer reads them.
--
-- WORD_ID and MULT_NO are texts of decimal digits; MULT_NO "0" marks a word's own
-- headword row, any other number one of its multi-word entries. SENSE_NO is an integer.
-- The viewer reads the columns by name and never writes the file. A file made by
-- another tool may lack the indexes or use other column types: lookups then give the
-- same results, only slower. FORMS may be missing altogether: the viewer then finds
-- inflected words by their roots alone.
--
-- TURKISH is the collation that the viewer registers when it opens a file: Turkish
-- alphabetical order, case-insensitive under Turkish case rules. A tool that does not
-- know it can read the tables but not use the headword index.

CREATE TABLE WORDMULT (
    HEAD_MULT TEXT,   -- text of the headword or entry
    WORD_ID   TEXT,   -- the word the row belongs to
    MULT_NO   TEXT,   -- entry number within the word; "0" for the headword itself
    SUFFIX    TEXT,   -- suffix shown after the entry text ("kalem, -mi")
    LANGUAGE1 TEXT,   -- origin-language note
    PRE_MULT  TEXT,   -- kept for completeness; nothing shows it
    PLURAL    TEXT,   -- plural note, shown on a headword's first sense
    SPECIAL   TEXT    -- special note, shown on a headword's first sense
);

CREATE TABLE SENSES (
    WORD_ID     TEXT,
    MULT_NO     TEXT,
    SENSE_NO    INTEGER,
    WORD_TYPE1  TEXT,  -- grammatical labels
    WORD_TYPE2  TEXT,
    WORD_TYPE3  TEXT,
    USAGE_TYPE1 TEXT,  -- usage labels
    USAGE_TYPE2 TEXT,
    CONTEXT1    TEXT,  -- field or context labels
    CONTEXT2    TEXT,
    MEANING     TEXT,
    "CÜMLE"     TEXT   -- example sentence
);

-- Inflected forms that the source of the dictionary lists for its words (irregular ones
-- among them), so that such a form is found as it stands. A form may have several rows:
-- one per word and set of tags.
CREATE TABLE FORMS (
    FORM    TEXT,  -- an inflected form the source lists for a word
    WORD_ID TEXT,  -- the word (WORDMULT.WORD_ID) it is a form of
    TAGS    TEXT   -- the source's grammatical tags, space-separated, e.g. "plural genitive"
);

-- The headword list: rows at or after the search text, in Turkish order.
CREATE INDEX WORDMULT_BY_HEADWORD ON WORDMULT (HEAD_MULT COLLATE TURKISH, WORD_ID, MULT_NO);
-- The entry list: the rows of one word.
CREATE INDEX WORDMULT_BY_WORD ON WORDMULT (WORD_ID, MULT_NO);
-- The meaning text: the senses of one entry.
CREATE INDEX SENSES_BY_ENTRY ON SENSES (WORD_ID, MULT_NO, SENSE_NO);
-- The forms of a typed word.
CREATE INDEX FORMS_BY_FORM ON FORMS (FORM COLLATE TURKISH);
