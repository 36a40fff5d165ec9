// Shared test fixture: a fresh career, a fixed seed and a private game folder.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace q12::teste {

class Fixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // A new empty folder for this test; becomes the game folder.
    const std::string& pasta() const { return pasta_; }

private:
    std::string pasta_;
};

// A default world generated once per test program (seed 2012) into a temp folder.
const std::string& mundopadrao();

// Root ignores file permissions. While alive, this process acts as the
// unprivileged user "nobody" (when it runs as root), so refused reads and
// writes can be tested; folders it must touch are first given to that user.
class ComoNinguem {
public:
    ComoNinguem();
    ~ComoNinguem();
    ComoNinguem(const ComoNinguem&) = delete;
    ComoNinguem& operator=(const ComoNinguem&) = delete;

private:
    bool trocou_;
};
void doaaninguem(const std::string& pasta);
// Prefix that runs a command as that user ("" when not root).
std::string comoninguem();

// A file's bytes (empty when it cannot be read).
std::vector<uint8_t> bytesde(const std::filesystem::path& p);
// Every file under a folder, relative name -> bytes.
std::map<std::string, std::vector<uint8_t>> conteudo(const std::string& pasta);

// Runs a command, returns its exit code and captures stdout.
int executa(const std::string& comando, std::string* saida = nullptr);

}  // namespace q12::teste
