import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, describe, expect, it } from 'vitest';
import { Tabs } from './Tabs';

const TABS = [
  { key: 'a', label: 'First' },
  { key: 'b', label: 'Second' },
  { key: 'c', label: 'Third' },
];

function Harness() {
  const [active, setActive] = useState('a');
  return <Tabs tabs={TABS} activeKey={active} onChange={setActive} />;
}

afterEach(cleanup);

const selected = () => screen.getByRole('tab', { selected: true }).textContent;

describe('tabs from the keyboard', () => {
  it.each([
    ['ArrowRight', 'Second'],
    ['ArrowLeft', 'Third'],
    ['End', 'Third'],
    ['Home', 'First'],
    ['a', 'First'],
  ])('%s from the first tab selects %s and focuses it', (key, expected) => {
    render(<Harness />);
    screen.getByRole('tab', { name: 'First' }).focus();
    fireEvent.keyDown(document.activeElement!, { key });
    expect(selected()).toBe(expected);
    expect(document.activeElement?.textContent).toBe(expected);
  });
});
