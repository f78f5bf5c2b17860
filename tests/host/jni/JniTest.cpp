#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>

// Loads the library in a real Java machine, beside the few lines of Java in this folder.
TEST(Jni, TextCrossesBothWaysAndAMissingMethodIsSkipped) {
    const std::filesystem::path built = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::string command =
        fmt::format("LC_ALL=C.UTF-8 java '{0}/AppActivity.java' '{0}/libvornhale_jni.so' '{0}/libjni_probe.so' 2>&1",
                    built.string());
    FILE* java = popen(command.c_str(), "r");
    std::string output;
    for (int letter = 0; (letter = std::fgetc(java)) != EOF;) output += static_cast<char>(letter);

    EXPECT_EQ(pclose(java), 0) << output;
    EXPECT_THAT(output, testing::HasSubstr("message on activate : 전사 🐉\n"));
    EXPECT_THAT(output, testing::HasSubstr("message on activate : \n"));
    EXPECT_THAT(output, testing::HasSubstr("Java was told: 전사 🐉 7\n"));
    EXPECT_THAT(output, testing::HasSubstr("advertising id: Ægir, signed in: false\n"));
}
