/*
 * Checks reading of binary and text files and the writing of a log that is later reopened. The
 * calls are made in file order, because each read moves the position on to the next value.
 */
#include "engine/core/Files.h"
#include "foundation/files/DataStream.h"
#include "foundation/files/FileLogManager.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace std::string_literals;

using FileTools = EngineTest;

TEST_F(FileTools, AStreamReadsValuesAndStopsAtTheEnd) {
    // Numbers are little-endian, one literal piece for each value. The suffix at the end makes a
    // string of full length; a plain literal could end at its first zero byte.
    provideFile("values.bin",
                "\xFE\xFF\xFF\xFF"
                "\xFF\x01"
                "\x18\x2D\x44\x54\xFB\x21\x09\x40"
                "\x02\0\0\0hi"
                "\xFF\0\0\0x"s);
    DataStream stream;
    stream.Open("values.bin");
    EXPECT_EQ(stream.ReadToInt(), -2);
    EXPECT_TRUE(stream.ReadToBool());
    // The byte 0xFF counted as true, but 0x01 reads as false.
    EXPECT_FALSE(stream.ReadToBool());
    // Eight bytes are read as a double and rounded to four decimals.
    EXPECT_EQ(stream.ReadToFloat(), 3.1416f);
    EXPECT_EQ(stream.ReadToText(), "hi");
    // The stored length says 255 but one byte is left, so the text is cut to what is there.
    // Reading on past the end gives zero.
    EXPECT_EQ(stream.ReadToText(), "x");
    EXPECT_TRUE(stream.IsEmpty());
    EXPECT_EQ(stream.ReadToInt(), 0);
}

TEST_F(FileTools, AStreamReadsLinesWithEscapes) {
    provideFile("lines.txt", "a\\tb\\nc\nlast");
    DataStream stream;
    stream.OpenText("lines.txt");
    // The file holds a backslash and a letter for the tab and the first break. They are turned
    // into real characters only after the line has been split off, so they do not end it.
    EXPECT_EQ(stream.ReadLine(), "a\tb\nc");
    EXPECT_EQ(stream.ReadLine(), "last");
    EXPECT_TRUE(stream.IsEmpty());
}

TEST_F(FileTools, ALogCanBeAppendedToAndReadBack) {
    const std::string path = files::writablePath() + "play.log";
    FileLogManager& log = *FileLogManager::sharedFileLogManager();
    log.startLog(path);
    log.writeLog("first");
    log.endLog();
    log.writeLog("too late");

    FileHandle file;
    ASSERT_TRUE(file.openForUpdating(path));
    file << 42;
    // Six bytes for "first" and its line end plus two for "42"; the line written after endLog is
    // not there. Writing appends while reading still starts at the beginning, and asking for the
    // length does not disturb that.
    EXPECT_EQ(file.length(), 8);
    EXPECT_EQ(file.getLine(), "first");
    int number = 0;
    file >> number;
    EXPECT_EQ(number, 42);
    EXPECT_TRUE(file.isEnd());
    EXPECT_EQ(file.length(), 8);
}
