# Quillon: `make run` builds and starts the application, `make test` builds and runs every test.
# Both first install the Debian packages that are missing (with sudo when not root). `make run` and
# `make demo` build only the programs they start; every target configures the build folder only
# when it is not configured yet (`make configure` does it again).

BUILD ?= build
GENERATOR ?= Ninja
# Build type of a new build folder: RelWithDebInfo unless the user gives one
# (`make run BUILD_TYPE=Debug`, or CMAKE_BUILD_TYPE in the environment).
BUILD_TYPE ?= $(or $(CMAKE_BUILD_TYPE),RelWithDebInfo)
# Debug information makes every compile a third slower and is not needed to run or test the
# application: a new build folder goes without it unless asked (`make configure DEBUG_INFO=ON`, or
# BUILD_TYPE=Debug, which always has it).
DEBUG_INFO ?= OFF
CONFIGURE = cmake -S . -B $(BUILD) -G "$(GENERATOR)" -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DQUILLON_DEBUG_INFO=$(DEBUG_INFO)
# A configured folder holds the generator's build file.
CONFIGURED = [ -f $(BUILD)/build.ninja ] || [ -f $(BUILD)/Makefile ]
PACKAGES := cmake ninja-build g++ lld qt6-base-dev qt6-serialport-dev libgtest-dev \
            fonts-wqy-microhei qt6-translations-l10n xvfb xauth dpkg-dev poppler-utils
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps configure configured build test run clean package bench

all: build

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

configure: deps
	$(CONFIGURE)

configured: deps
	@$(CONFIGURED) || $(CONFIGURE)

build: configured
	cmake --build $(BUILD)

# Most of the tests' time is spent waiting for the virtual radio's line at the protocol's pace, not
# computing: four run side by side even on two cores (`make test TEST_JOBS=2` for fewer).
TEST_JOBS ?= 4
test: build
	QT_QPA_PLATFORM=$${QT_QPA_PLATFORM:-offscreen} ctest --test-dir $(BUILD) --output-on-failure -j$(TEST_JOBS) --timeout 300

run: configured
	cmake --build $(BUILD) --target quillon
	$(BUILD)/ui/main/quillon

clean:
	rm -rf $(BUILD)

# `make bench`: builds every benchmark (transfers, undo/redo, memory map, service window, main
# window, start-up against a bare Qt window ...) and prints one table: figure, value, reference,
# ratio and goal. Without a screen the benchmarks run on a virtual one (Xvfb). Run it on a machine
# that is otherwise idle.
bench: configured
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ] && command -v xvfb-run >/dev/null; then \
	  xvfb-run -a -s "-screen 0 1920x1080x24" cmake --build $(BUILD) --target bench; \
	else \
	  cmake --build $(BUILD) --target bench; \
	fi

# `make package`: the Debian package (quillon_VERSION_ARCH.deb) in $(BUILD), made by CPack from the
# install rules; `cmake --install $(BUILD) --prefix DIR` installs the same files without a package.
package: build
	cd $(BUILD) && cpack -G DEB

# `make demo`: the application with COM1 on a virtual radio (quillon-radio-sim on a
# pseudo-terminal), so that Read from Radio and Write to Radio work without hardware. The virtual
# radio stops when the application exits.
DEMO_LINK ?= /tmp/quillon-radio
.PHONY: demo
demo: configured
	cmake --build $(BUILD) --target quillon quillon-radio-sim
	@[ ! -L $(DEMO_LINK) ] || rm -f $(DEMO_LINK); \
	$(BUILD)/tools/quillon-radio-sim --link $(DEMO_LINK) & sim=$$!; \
	trap 'kill $$sim 2>/dev/null' EXIT INT TERM; \
	for i in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20; do \
	  [ -L $(DEMO_LINK) ] && break; sleep 0.1; \
	done; \
	$(BUILD)/ui/main/quillon --port COM1=$(DEMO_LINK)
