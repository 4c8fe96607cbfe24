// The primary process: starts the workers and starts them again when one ends, counts every client's requests for
// all of them, and writes what they print to a log of bounded size.
'use strict';

const cluster = require('node:cluster');
const fs = require('node:fs');
const path = require('node:path');
const readline = require('node:readline');

// The older files kept beside the log, each of at most as many bytes as the log.
const olderLogs = 3;
// Enough for every client that a busy hour brings; past it new clients wait for the next window.
const mostClients = 500_000;

/// Appends lines to `server.log` in `folder`, and moves one that would grow past `bytes` to `server.log.1`, that one
/// to `.2`, and so on.
class Log {
  constructor(folder, bytes) {
    this.most = bytes;
    fs.mkdirSync(folder, { recursive: true, mode: 0o700 });
    fs.chmodSync(folder, 0o700);
    this.file = path.join(folder, 'server.log');
    this.open();
  }

  open() {
    this.descriptor = fs.openSync(this.file, 'a', 0o600);
    fs.fchmodSync(this.descriptor, 0o600);
    this.bytes = fs.fstatSync(this.descriptor).size;
  }

  write(line) {
    const text = `${new Date().toISOString()} ${line}\n`;
    if (this.bytes + Buffer.byteLength(text) > this.most) this.rotate();
    fs.writeSync(this.descriptor, text);
    this.bytes += Buffer.byteLength(text);
  }

  rotate() {
    fs.closeSync(this.descriptor);
    for (let n = olderLogs - 1; n >= 1; --n) {
      if (fs.existsSync(`${this.file}.${n}`)) fs.renameSync(`${this.file}.${n}`, `${this.file}.${n + 1}`);
    }
    fs.renameSync(this.file, `${this.file}.1`);
    this.open();
  }

  /// Every line that the stream carries, cut to a sane length.
  follow(stream) {
    const lines = readline.createInterface({ input: stream, crlfDelay: Infinity });
    lines.on('line', line => this.write(line.slice(0, 4096)));
  }
}

/// Fixed windows of requests for each client and kind of request, shared by every worker.
class Counts {
  constructor() {
    this.windows = new Map();
    setInterval(() => this.sweep(), 60_000).unref();
  }

  /// How many requests the key has made in its current window, this one included.
  add(key, windowMs) {
    const now = Date.now();
    let window = this.windows.get(key);
    if (!window || window.ends <= now) {
      if (!window && this.windows.size >= mostClients) this.sweep();
      if (!window && this.windows.size >= mostClients) return Infinity;
      window = { count: 0, ends: now + windowMs };
      this.windows.set(key, window);
    }
    return ++window.count;
  }

  sweep() {
    const now = Date.now();
    for (const [key, window] of this.windows) if (window.ends <= now) this.windows.delete(key);
  }
}

function run({ workers, logs, logBytes, ready }) {
  const log = new Log(logs, logBytes);
  const counts = new Counts();
  let stopping = false;
  let serving = false;

  // One worker at a time sets the database up as it starts: the one holding the turn, then the next that asked.
  const asking = [];
  let turnHolder = null;
  const giveTurn = () => {
    while (!turnHolder && asking.length > 0) {
      const next = asking.shift();
      if (next.isDead()) continue;
      turnHolder = next;
      next.send({ type: 'turn' });
    }
  };
  const endTurn = worker => {
    if (turnHolder !== worker) return;
    turnHolder = null;
    giveTurn();
  };

  // Workers print to the primary, which keeps the log.
  cluster.setupPrimary({ silent: true });
  const start = () => {
    if (stopping) return;
    const worker = cluster.fork();
    log.follow(worker.process.stdout);
    log.follow(worker.process.stderr);
    worker.on('message', message => {
      if (message?.type === 'count') {
        worker.send({ type: 'counted', id: message.id, count: counts.add(message.key, message.windowMs) });
      } else if (message?.type === 'turn') {
        asking.push(worker);
        giveTurn();
      } else if (message?.type === 'turn done') {
        endTurn(worker);
      }
    });
  };

  // The first worker sets the database up; the others start once it serves, and find it ready. The server is ready
  // once they all serve: until then the few that do would take every request.
  let listening = 0;
  cluster.on('listening', () => {
    if (!serving) {
      serving = true;
      for (let n = 1; n < workers; ++n) start();
    }
    if (++listening !== workers) return;
    log.write(`serving with ${workers} workers`);
    if (ready) fs.writeFileSync(ready, '');
  });
  cluster.on('exit', (worker, code, signal) => {
    endTurn(worker);
    if (stopping) {
      if (Object.keys(cluster.workers).length === 0) process.exit(0);
      return;
    }
    log.write(`worker ${worker.process.pid} ended (${signal ?? code})`);
    // One that could not start would fail again at once; what it printed reaches the log first. Another one starts
    // again after a pause, so that one that fails at every start does not keep a core busy.
    if (!serving) worker.process.stderr.on('close', () => process.exit(1));
    else setTimeout(start, 1000);
  });
  for (const signal of ['SIGTERM', 'SIGINT']) {
    process.on(signal, () => {
      stopping = true;
      if (Object.keys(cluster.workers).length === 0) process.exit(0);
      for (const worker of Object.values(cluster.workers)) worker.process.kill('SIGTERM');
    });
  }
  start();
}

module.exports = { run };
