#include <fmt/format.h>
#include <gmock/gmock.h>

#include <link.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

// A library built with AddressSanitizer wants the sanitizers' runtimes loaded before anything else. The Java machine
// catches segmentation faults of its own making, and its threads bring down the leak checker.
std::string sanitizerSettings() {
#ifdef __SANITIZE_ADDRESS__
    std::string runtimes;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* runtimes) {
            const std::string_view name = library->dlpi_name ? library->dlpi_name : "";
            if (name.find("/libasan.so") != name.npos || name.find("/libubsan.so") != name.npos) {
                static_cast<std::string*>(runtimes)->append(name).append(":");
            }
            return 0;
        },
        &runtimes);
    return fmt::format("LD_PRELOAD='{}' ASAN_OPTIONS=\"$ASAN_OPTIONS:handle_segv=0:detect_leaks=0\" ", runtimes);
#else
    return {};
#endif
}

}  // namespace

// Loads the library in a real Java machine, beside the few lines of Java in this folder.
TEST(Jni, TextCrossesBothWaysAndAMissingMethodIsSkipped) {
    const std::filesystem::path built = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::string command =
        fmt::format("{1}LC_ALL=C.UTF-8 java '{0}/AppActivity.java' '{0}/libvornhale_jni.so' '{0}/libjni_probe.so' 2>&1",
                    built.string(), sanitizerSettings());
    FILE* java = popen(command.c_str(), "r");
    std::string output;
    for (int letter = 0; (letter = std::fgetc(java)) != EOF;) output += static_cast<char>(letter);

    EXPECT_EQ(pclose(java), 0) << output;
    EXPECT_THAT(output, testing::HasSubstr("message on activate : 전사 🐉\n"));
    EXPECT_THAT(output, testing::HasSubstr("message on activate : \n"));
    EXPECT_THAT(output, testing::HasSubstr("Java was told: 전사 🐉 7\n"));
    EXPECT_THAT(output, testing::HasSubstr("advertising id: Ægir, signed in: false\n"));
}
