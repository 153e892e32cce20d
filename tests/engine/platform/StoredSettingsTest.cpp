/*
 * Keeps typed settings by key in an SQLite file. Setters take effect for the getters at once and
 * reach the file through Save or, at the latest, the destructor, so tests close one object and
 * open another on the same path to see what was stored. A key holds one value of one type, and a
 * getter for another type gives its default. Damaged files and unusable rows lose their values but
 * leave the object working.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <stdexcept>

#include "engine/platform/SqliteConnection.h"
#include "engine/platform/StoredSettings.h"
#include "tests/engine/platform/LogRecorder.h"
#include "tests/support/TemporaryDirectory.h"

namespace mm {
namespace {

class StoredSettingsTest : public testing::Test {
protected:
    std::unique_ptr<StoredSettings> Open() const {
        // Every call reads the same path. The caller's pointer decides when the object is
        // destroyed, and with it when pending changes are written.
        return std::make_unique<StoredSettings>(File());
    }
    std::filesystem::path File() const { return _directory.Path() / "settings.sqlite"; }

    test::TemporaryDirectory _directory;
};

TEST_F(StoredSettingsTest, SavedValuesOfEachTypeSurviveAReopen) {
    {
        auto settings = Open();
        settings->SetInt("GDPR_Terms", 2);
        // 0.1 has no exact binary form, so storing it with too few digits would fail the exact
        // comparison after the reopen.
        settings->SetFloat("volume", 0.1f);
        settings->SetString("name", "Käse \"Forrest\"");
        // Written as a subtraction because 2147483648 does not fit an int, so negating that
        // literal would not give an int.
        settings->SetInt("negative", -2147483647 - 1);
        ASSERT_TRUE(settings->Save());
    }
    const auto settings = Open();
    EXPECT_EQ(settings->GetInt("GDPR_Terms"), 2);
    EXPECT_EQ(settings->GetFloat("volume"), 0.1f) << "a float comes back exactly";
    EXPECT_EQ(settings->GetString("name"), "Käse \"Forrest\"");
    EXPECT_EQ(settings->GetInt("negative"), -2147483647 - 1);
}

TEST_F(StoredSettingsTest, MissingKeysAndOtherTypesGiveTheDefault) {
    auto settings = Open();
    settings->SetFloat("volume", 0.5f);

    EXPECT_EQ(settings->GetInt("SessionCount", 7), 7);
    // The stored 0.5 is not converted to 0; asking for the wrong type counts as having no value,
    // although HasKey still finds the key.
    EXPECT_EQ(settings->GetInt("volume", 3), 3);
    EXPECT_EQ(settings->GetString("volume", "none"), "none");
    EXPECT_FALSE(settings->HasKey("SessionCount"));
    EXPECT_TRUE(settings->HasKey("volume"));

    // Setting a key again replaces its type along with its value, rather than keeping one value
    // for each type.
    settings->SetInt("volume", 1);
    EXPECT_EQ(settings->GetFloat("volume", -1.0f), -1.0f) << "the int replaced the float";
    EXPECT_EQ(settings->GetInt("volume"), 1);
}

TEST_F(StoredSettingsTest, UnsavedChangesAreSavedAtDestruction) {
    // The temporary is destroyed at the end of this statement, so its destructor has saved before
    // the next line opens the file.
    Open()->SetInt("HighscoreCount", 4);
    EXPECT_EQ(Open()->GetInt("HighscoreCount"), 4);
}

TEST_F(StoredSettingsTest, DeletedKeysStayDeleted) {
    {
        auto settings = Open();
        settings->SetInt("a", 1);
        settings->SetInt("b", 2);
        // Saved first so that the deletion has to remove a row from the file and not merely drop a
        // pending change.
        ASSERT_TRUE(settings->Save());
        settings->DeleteKey("a");
        EXPECT_FALSE(settings->HasKey("a"));
        ASSERT_TRUE(settings->Save());
    }
    const auto settings = Open();
    EXPECT_FALSE(settings->HasKey("a"));
    EXPECT_EQ(settings->GetInt("b"), 2);
}

TEST_F(StoredSettingsTest, KeysAreDataEvenWhenTheyLookLikeSql) {
    // If the key became part of a statement, it could empty the table; the unrelated entry is
    // there to show that it does not.
    const std::string key = "k'); DELETE FROM settings; --";
    {
        auto settings = Open();
        settings->SetString(key, "v");
        settings->SetInt("other", 1);
        ASSERT_TRUE(settings->Save());
    }
    const auto settings = Open();
    EXPECT_EQ(settings->GetString(key), "v");
    EXPECT_EQ(settings->GetInt("other"), 1);
}

TEST_F(StoredSettingsTest, EmptyKeyIsAProgrammersError) {
    auto settings = Open();
    EXPECT_THROW(settings->SetInt("", 1), std::invalid_argument);
}

TEST_F(StoredSettingsTest, ValuesOfNoUsableTypeInTheFileAreIgnored) {
    {
        // Writes rows that the setters could not produce. The value column has no declared type,
        // so each row keeps its own. 4294967296 is 2 to the 32nd and would become 0 if cut to 32
        // bits. The connection closes before the settings open the file.
        SqliteConnection connection = SqliteConnection::Open(File());
        connection.Execute(
            "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value);"
            "INSERT INTO settings VALUES ('big', 4294967296), ('blob', x'00ff'), ('null', NULL),"
            " ('good', 5);");
    }
    // Recording begins before the file is opened, so warnings given while loading count too: three
    // for the three unusable rows, none for the good one.
    const test::LogRecorder log;
    const auto settings = Open();

    EXPECT_EQ(settings->GetInt("big", -1), -1);
    EXPECT_FALSE(settings->HasKey("blob"));
    EXPECT_FALSE(settings->HasKey("null"));
    EXPECT_EQ(settings->GetInt("good"), 5);
    EXPECT_EQ(log.Count(LogKind::Warning), 3u);
}

TEST_F(StoredSettingsTest, DamagedFileStartsWithDefaultsAndSavesAgain) {
    // A full 4096 bytes, but without a database header. The last check, through a third object,
    // shows that the replacement file really holds the new value.
    std::ofstream(File()) << std::string(4096, 'x');
    {
        auto settings = Open();
        EXPECT_EQ(settings->GetInt("volume", 9), 9);
        settings->SetInt("volume", 1);
        EXPECT_TRUE(settings->Save());
    }
    EXPECT_EQ(Open()->GetInt("volume"), 1);
}

TEST_F(StoredSettingsTest, SaveReportsFailureWhenTheFileCannotBeUsed) {
    std::ofstream(_directory.Path() / "file") << "x";
    // The parent is a regular file, so no database can be created. The constructor must not throw,
    // and only Save tells the caller that nothing will last.
    StoredSettings settings(_directory.Path() / "file" / "settings.sqlite");
    settings.SetInt("volume", 1);

    EXPECT_EQ(settings.GetInt("volume"), 1) << "still works for this run";
    EXPECT_FALSE(settings.Save());
}

}  // namespace
}  // namespace mm
