// Shared test fixture: a fresh career, a fixed seed and a private game folder.
#pragma once
#include <gtest/gtest.h>

#include <string>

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

// Runs a command, returns its exit code and captures stdout.
int executa(const std::string& comando, std::string* saida = nullptr);

}  // namespace q12::teste
