// A reader of a FIFO that leaves early: it opens the FIFO before the program under test runs
// (so that the program's open finds a reader and does not refuse the FIFO), waits for the first
// bytes and closes it without reading them. The program's later writes then meet a FIFO that
// nobody reads any more; a write larger than the pipe's buffer always does.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <string>
#include <thread>

namespace test_files {

class Early_Reader {
  public:
    Early_Reader(const std::string &fifo, int guard_milliseconds)
        : fd_(open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
        if (fd_ >= 0)
            thread_ = std::thread([this, guard_milliseconds] {
                pollfd wanted = {fd_, POLLIN, 0};
                poll(&wanted, 1, guard_milliseconds);
                close(fd_);
            });
    }
    ~Early_Reader() { Join(); }
    Early_Reader(const Early_Reader &) = delete;
    Early_Reader &operator=(const Early_Reader &) = delete;
    bool Opened() const { return fd_ >= 0; }
    // Waits until the reader has closed the FIFO.
    void Join() {
        if (thread_.joinable())
            thread_.join();
    }

  private:
    int fd_;
    std::thread thread_;
};

} // namespace test_files
