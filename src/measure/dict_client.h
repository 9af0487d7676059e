// One kept-open connection speaking the DICT protocol (RFC 2229) to a server on this
// machine, each read bounded by a timeout.
#pragma once

#include "descriptor.h"

#include <string>
#include <vector>

namespace kelamor::measure {

class DictClient {
  public:
    // Connects to 127.0.0.1:port and reads the greeting; fails (StepFailed) otherwise.
    explicit DictClient(int port);
    DictClient(const DictClient&) = delete;
    DictClient& operator=(const DictClient&) = delete;
    ~DictClient();

    // The words that MATCH finds with the strategy ("prefix", "exact"), in the server's
    // order; none for no match.
    std::vector<std::string> match(const std::string& database, const std::string& strategy,
                                   const std::string& word);
    // The texts of DEFINE, each its lines joined by line feeds (the first line names the
    // headword); none for no match.
    std::vector<std::string> define(const std::string& database, const std::string& word);

  private:
    void send(const std::string& command) const;
    // One line without its CR LF; a ".." at the start of a text line stands for ".".
    std::string readLine();
    // The same before that unescaping.
    std::string rawLine();
    // The text lines up to the closing ".".
    std::vector<std::string> readText();
    void setQuickAck() const;

    Descriptor socket_;
    std::string buffer_;
    std::size_t consumed_ = 0;
};

}  // namespace kelamor::measure
