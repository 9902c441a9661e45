#include "Host/Desktop/ProcessLife.h"

#include <pthread.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <new>

namespace {

volatile std::sig_atomic_t is_end_asked = 0;
pid_t game_process = 0;
pid_t forking_process = 0;
// In memory that the children share, so that each can say who it is.
std::atomic<pid_t>* last_child = nullptr;

void AskToEnd(int /*signal*/) { is_end_asked = 1; }

// Only where nothing has been set: a shell that starts the game deaf to SIGINT keeps it so.
void Catch(int signal) {
  struct sigaction old {};
  if (sigaction(signal, nullptr, &old) != 0 || old.sa_handler != SIG_DFL) return;
  struct sigaction action {};
  action.sa_handler = AskToEnd;
  sigemptyset(&action.sa_mask);
  // Once only, so that a game that does not end can still be stopped; and with no system call cut short.
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  sigaction(signal, &action, nullptr);
}

void BeforeFork() { forking_process = getpid(); }

// The kernel sends the child SIGKILL when the game's thread that forked it ends, and so when the game ends in any way.
// A child's own children are left alone, so that a program that detaches itself from its starter still does.
void InChild() {
  if (forking_process != game_process) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // The game may have ended before the request was made.
  if (getppid() != forking_process) _exit(EXIT_FAILURE);
  if (last_child) last_child->store(getpid());
}

}  // namespace

void WatchProcessLife() {
  if (game_process != 0) return;
  game_process = getpid();
  void* shared = mmap(nullptr, sizeof(std::atomic<pid_t>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared != MAP_FAILED) last_child = new (shared) std::atomic<pid_t>(0);
  pthread_atfork(BeforeFork, nullptr, InChild);
  Catch(SIGINT);
  Catch(SIGTERM);
  std::signal(SIGXFSZ, SIG_IGN);
}

bool IsEndAsked() { return is_end_asked != 0; }

pid_t LastForkedChild() { return last_child ? last_child->load() : 0; }
