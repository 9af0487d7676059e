// The DICT client: plain sockets, so that a round trip costs the server's work and the
// kernel's, and no event loop's.
#include "dict_client.h"

#include "platform/steps.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>

namespace kelamor::measure {

namespace {

// Sends DICT commands over a loopback socket and parses the replies. A command is written whole
// and its reply read through to the final status line before the next one goes out: a line left
// unread would be taken for the answer to the next command. Received bytes collect in one buffer,
// with an offset marking what has been handed out. An unexpected reply, a timeout or a closed
// connection ends in fail(), which throws. The timeout bounds each wait for more data, not a whole
// reply.
constexpr int kReadTimeoutMs = 10'000;

// A quoted DICT string: backslash escapes the quote and itself.
std::string quoted(const std::string& word) {
    std::string text = "\"";
    for (const char c : word) {
        // The word a"b goes out as "a\"b", so the server does not take the inner quote for the end
        // of the string.
        if (c == '"' || c == '\\') {
            text += '\\';
        }
        text += c;
    }
    return text + '"';
}

// A match line reads: database "word".
std::string matchedWord(const std::string& line) {
    // The outermost quotes bound the word, so quotes inside it stay. In wn "cat" they stand at 3
    // and 7, and the three characters from 4 are returned.
    const std::size_t open = line.find('"');
    const std::size_t close = line.rfind('"');
    // A lone quote is found by both searches, so close equals open and the line is refused; an
    // empty pair passes and gives an empty word.
    if (open == std::string::npos || close <= open) {
        fail("unexpected match line: " + line);
    }
    return line.substr(open + 1, close - open - 1);
}

void expectStatus(const std::string& line, const char* code) {
    if (!line.starts_with(code)) {
        fail("dictd answered \"" + line + "\" where " + code + " was expected");
    }
}

}  // namespace

DictClient::DictClient(int port) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // When this or a later step throws, ~DictClient does not run, but the socket_ member is
    // already built and still closes its descriptor.
    if (socket_.get() < 0) {
        fail(std::string("socket: ") + std::strerror(errno));
    }
    // Without these each command waits out the peer's delayed acknowledgement, and a
    // round trip would be about that wait and not the server's work.
    const int on = 1;
    setsockopt(socket_.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    setQuickAck();
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(socket_.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) !=
        0) {
        // Copied before the message is put together, since the string work in between may change
        // errno.
        const std::string why = std::strerror(errno);
        fail("cannot connect to the dictd server on port " + std::to_string(port) + ": " + why);
    }
    // The greeting has to be taken off the stream here, or the first command would read it as its
    // own status.
    expectStatus(readLine(), "220");
}

DictClient::~DictClient() {
    // The descriptor is still open here, as members are destroyed after this body. The raw call is
    // used because the member send() can throw; MSG_NOSIGNAL turns a closed peer into an error
    // instead of a SIGPIPE.
    const std::string quit = "QUIT\r\n";
    (void)!::send(socket_.get(), quit.data(), quit.size(), MSG_NOSIGNAL);
}

std::vector<std::string> DictClient::match(const std::string& database, const std::string& strategy,
                                           const std::string& word) {
    // Only the word is quoted: database and strategy go out as they are, so each must be a single
    // plain word.
    send("MATCH " + database + " " + strategy + " " + quoted(word));
    const std::string status = readLine();
    // No match is the whole reply: no text and no 250 follow, and reading on would wait for the
    // timeout.
    if (status.starts_with("552")) {
        return {};
    }
    expectStatus(status, "152");
    std::vector<std::string> words;
    for (const std::string& line : readText()) {
        words.push_back(matchedWord(line));
    }
    expectStatus(readLine(), "250");
    return words;
}

std::vector<std::string> DictClient::define(const std::string& database, const std::string& word) {
    send("DEFINE " + database + " " + quoted(word));
    std::vector<std::string> definitions;
    // 150 announces the definitions, each 151 is followed by one text, and 250 or 552 ends the
    // reply. The sequence 150, 151, text, 151, text, 250 gives two entries; 552 at once gives
    // none.
    for (std::string line = readLine();; line = readLine()) {
        if (line.starts_with("250") || line.starts_with("552")) {
            return definitions;
        }
        if (line.starts_with("151")) {
            std::string text;
            for (const std::string& textLine : readText()) {
                text += text.empty() ? textLine : "\n" + textLine;
            }
            definitions.push_back(std::move(text));
        } else if (!line.starts_with("150")) {
            fail("unexpected reply to DEFINE: " + line);
        }
    }
}

void DictClient::setQuickAck() const {
    // Linux clears the flag again as it sees fit, so it is set before each read.
    const int on = 1;
    setsockopt(socket_.get(), IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
}

void DictClient::send(const std::string& command) const {
    const std::string line = command + "\r\n";
    std::size_t sent = 0;
    while (sent < line.size()) {
        // The kernel may accept only part of the line, so the loop goes on from the first byte not
        // yet sent.
        const ssize_t n =
            ::send(socket_.get(), line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            fail(std::string("send: ") + std::strerror(errno));
        }
        sent += static_cast<std::size_t>(n);
    }
}

std::string DictClient::readLine() {
    std::string line = rawLine();
    if (line.starts_with("..")) {
        line.erase(0, 1);
    }
    return line;
}

std::string DictClient::rawLine() {
    for (;;) {
        const std::size_t end = buffer_.find("\r\n", consumed_);
        if (end != std::string::npos) {
            std::string line = buffer_.substr(consumed_, end - consumed_);
            consumed_ = end + 2;
            return line;
        }
        // No whole line is left. The part handed out is dropped and an unfinished line moves to
        // the front, where the next chunk completes it: with 14 bytes held and 10 consumed, 4
        // stay.
        buffer_.erase(0, consumed_);
        consumed_ = 0;
        pollfd readable{.fd = socket_.get(), .events = POLLIN, .revents = 0};
        if (::poll(&readable, 1, kReadTimeoutMs) <= 0) {
            fail("the dictd server did not answer within " + std::to_string(kReadTimeoutMs) +
                 " ms");
        }
        char chunk[16384];
        setQuickAck();
        const ssize_t n = ::recv(socket_.get(), chunk, sizeof chunk, 0);
        if (n <= 0) {
            fail("the dictd server closed the connection");
        }
        buffer_.append(chunk, static_cast<std::size_t>(n));
    }
}

std::vector<std::string> DictClient::readText() {
    std::vector<std::string> lines;
    // A lone "." ends the text; it is told before a ".." at the start becomes ".".
    for (std::string line = rawLine(); line != "."; line = rawLine()) {
        if (line.starts_with("..")) {
            line.erase(0, 1);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace kelamor::measure
